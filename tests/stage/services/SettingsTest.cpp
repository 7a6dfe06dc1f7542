/*
 * Exercises a key-value store kept in an SQLite file, mostly by writing through one Settings and
 * reading through another opened on the same folder. A value can be read back from its own store
 * at once, while flush leaves the writing to a job, so the file is looked at only after
 * finishJobs. The harder cases lock the file, damage its bytes or fill the disk, then check the
 * values that survive and the errors logged.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "stage/services/Files.h"
#include "stage/services/Job.h"
#include "stage/services/Settings.h"
#include "support/LogRecorder.h"
#include "support/stage/FullDisk.h"
#include "support/stage/Jobs.h"
#include "support/stage/TempFolder.h"

namespace stage {
namespace {

using namespace LUM::test;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The settings as the next run of the program would find them.
Settings storedIn(const std::string& folder) {
    Settings store;
    store.open(folder);
    return store;
}

// Without finishJobs a second store could open the file before the values are in it.
void save(Settings& store) {
    store.flush();
    finishJobs();
}

/// Leaves a sound store with the key "old" in the folder, and gives its file's name.
std::string createStore(const TempFolder& folder) {
    Settings store = storedIn(folder.path());
    store.setText("old", "1");
    save(store);
    return folder.fileNames().at(0);
}

TEST(Settings, FlushedValuesOutliveTheStore) {
    const LogRecorder log;
    const TempFolder folder;
    // The quote would end an SQL string, the null byte would cut a C string short, and 0xFF is not
    // valid UTF-8. All of it must come back byte for byte, as key and as value.
    const std::string odd = "x'); DROP TABLE settings; --\0\xFF 地圖"s;
    Settings store = storedIn(folder.path() + "not/there/yet/");
    store.setText(odd, odd);
    store.setText("version", "1");
    store.setText("removed", "x");
    store.setFloat("x", 0.1f);
    save(store);
    // Must stay text: a column that turned it into a number would give back 7.
    store.setText("version", "007");
    store.remove("removed");
    save(store);

    // The list holds a copy of the live store and one freshly read from disk, so memory and file
    // are held to the same answers.
    for (const Settings& found : {store, storedIn(store.getFolder())}) {
        EXPECT_EQ(found.getText(odd), odd);
        EXPECT_EQ(found.getText("version"), "007");
        EXPECT_EQ(found.getFloat("x"), 0.1f);
        // A removed key reads like one that was never set, as empty text or 0. A value set as a
        // float is not converted when asked for as text.
        EXPECT_EQ(found.getText("removed"), "");
        EXPECT_EQ(found.getFloat("removed"), 0);
        EXPECT_EQ(found.getText("x"), "");
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(Settings, TheLastOfManyQuickFlushesWinsAndAnUnchangedValueIsNotWritten) {
    const TempFolder folder;
    Settings store = storedIn(folder.path());
    for (int i = 1; i <= 200; ++i) {
        store.setFloat("x", i);
        store.flush();
    }
    finishJobs();
    EXPECT_EQ(storedIn(folder.path()).getFloat("x"), 200);

    // Equal to the value already written, so the flush has nothing to do and starts no job.
    store.setFloat("x", 200);
    store.flush();
    EXPECT_FALSE(hasPendingJobs());
}

TEST(Settings, ReadingAndFlushingDoNotWaitForTheDatabase) {
    const LogRecorder log;
    const TempFolder folder;
    const std::string path = folder.path() + createStore(folder);
    Settings store = storedIn(folder.path());

    sqlite3* rival = nullptr;
    sqlite3_open(path.c_str(), &rival);
    // An exclusive transaction keeps other connections from writing, so the flush below cannot
    // complete yet, and the read has to be answered from memory.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setText("new", "2");
    store.flush();
    EXPECT_EQ(store.getText("old"), "1");
    // Closing the connection ends its transaction. This has to happen before finishJobs, since the
    // write needs the lock.
    sqlite3_close(rival);

    finishJobs();
    EXPECT_EQ(storedIn(folder.path()).getText("new"), "2");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(Settings, TheProcessWideStoreFollowsTheWritablePathOutOfReachOfCacheKeys) {
    const TempFolder first, second;
    files().setWritablePath(first.path());
    settings().setText("key", "first");
    files().setWritablePath(second.path());
    EXPECT_EQ(settings().getText("key"), "");
    files().setWritablePath(first.path());
    // There was no flush, so the value survives only if changing the path does not drop what is
    // unsaved.
    EXPECT_EQ(settings().getText("key"), "first");
    // The single file has a name that staysInsideFolder turns down, so a key that must pass that
    // check cannot name it.
    EXPECT_THAT(first.fileNames(), ElementsAre(testing::ResultOf(staysInsideFolder, false)));
}

TEST(Settings, ADamagedStoreStartsAfreshWithOneError) {
    using Damage = void (*)(std::string&);
    // In turn: no database at all, a truncated one, one overwritten in the middle, and one where a
    // word is swapped for another of equal length, which leaves the layout intact.
    const Damage damages[] = {
        [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(bytes.size() / 2, 16, 16, '\xFF'); },
        [](std::string& bytes) { bytes.replace(bytes.find("value"), 5, "other"); },
    };
    for (const Damage damage : damages) {
        for (const bool whileOpen : {false, true}) {
            const TempFolder folder;
            const std::string name = createStore(folder);
            // With whileOpen, the store has opened the file before it is damaged. Otherwise it
            // meets the damage when it opens the folder below.
            Settings store = storedIn(whileOpen ? folder.path() : "");
            std::string bytes = *readFile(folder.path() + name);
            damage(bytes);
            folder.write(name, bytes);

            const LogRecorder log;
            if (!whileOpen) store.open(folder.path());
            store.setText("new", "2");
            save(store);
            EXPECT_EQ(storedIn(folder.path()).getText("new"), "2");
            EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("damaged")));
        }
    }
}

TEST(Settings, AnUnwritableStoreWorksFromMemoryWithOneError) {
    const LogRecorder log;
    const TempFolder folder;
    // A path that goes on below a plain file can be neither opened nor created as a folder.
    Settings store = storedIn(folder.write("file", "") + "/");
    for (const char* version : {"1", "2"}) {
        store.setText("key", version);
        save(store);
        EXPECT_EQ(store.getText("key"), version);
    }
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("kept in memory")));
}

TEST(Settings, ChangesRefusedByAFullDiskAreWrittenOnceThereIsRoom) {
    const LogRecorder log;
    const TempFolder folder;
    createStore(folder);
    Settings store = storedIn(folder.path());
    {
        const FullDisk full;
        store.setText("a", "refused");
        store.setText("b", "refused");
        save(store);
    }
    // Only "b" is set again. "a" must still be waiting from the refused save, and the newer "b"
    // must win over the refused one.
    store.setText("b", "newer");
    save(store);

    const Settings found = storedIn(folder.path());
    EXPECT_EQ(found.getText("old"), "1");
    EXPECT_EQ(found.getText("a"), "refused");
    EXPECT_EQ(found.getText("b"), "newer");
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
}  // namespace stage
