/*
 * Checks how file names are resolved, which names are refused, and that writing, reading and
 * removing files either succeeds completely or changes nothing. Tests work in temporary folders
 * and compare the files found there afterwards. A log recorder shows that a failure is reported
 * once and a success not at all. The last test covers the format of MD5 digests.
 */
#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>

#include "stage/services/Files.h"
#include "stage/services/Md5.h"
#include "support/LogRecorder.h"
#include "support/stage/FullDisk.h"
#include "support/stage/TempFolder.h"

namespace stage {
namespace {

using namespace LUM::test;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Files, FoldersAreAbsoluteEndInASlashAndAreListedOnce) {
    Files paths;
    paths.setWritablePath("/data/cache");
    EXPECT_EQ(paths.getWritablePath(), "/data/cache/");
    // The relative folder is taken from the current directory and the empty one is dropped. The
    // one added next equals the second entry once it has its slash, so two remain.
    paths.setSearchPaths({"assets", "/data/cache/", ""});
    paths.addSearchPath("/data/cache");
    EXPECT_THAT(paths.getSearchPaths(), ElementsAre(std::filesystem::current_path() / "assets/", "/data/cache/"));
}

TEST(Files, ANameResolvesToTheFirstSearchPathThatHasTheFile) {
    const TempFolder packaged, cached;
    const std::string both = packaged.write("poi/both.png", "");
    const std::string shadowed = cached.write("poi/both.png", "");
    const std::string onlyCached = cached.write("poi/cached.png", "");
    Files paths;
    paths.setSearchPaths({packaged.path(), cached.path()});

    // An absolute path is taken as it is, even where a search path would give another file for the
    // same name. It is not looked up below the search paths, and a folder or a name with a zero
    // byte in it resolves to nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"poi/both.png", both}, {"poi/cached.png", onlyCached}, {shadowed, shadowed}, {"poi/none.png", ""},
        {"/poi/both.png", ""},  {"poi/both.png\0.txt"s, ""},    {"poi", ""},          {"", ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(paths.resolve(name), path) << name;
}

TEST(Files, OnlyPlainRelativeNamesStayInsideTheirFolder) {
    // Two dots matter only as a whole step of the path, so a..b and ..c are ordinary names.
    for (const char* name : {"a.png", "poi/marker_1.png", "./a", "a..b/..c", ".png", "a//b"}) {
        EXPECT_TRUE(staysInsideFolder(name)) << name;
    }
    // A step up is refused even where the path would end inside, as in a/.., and the settings file
    // is refused also behind a leading dot step.
    for (const auto& name : {""s, "/etc/x"s, ".."s, "../a"s, "a/../../b"s, "a/.."s, "a\0b"s, "./.stage-settings.db"s}) {
        EXPECT_FALSE(staysInsideFolder(name)) << name;
    }
}

TEST(Files, AFileIsWrittenWithItsFoldersReplacedReadAndRemoved) {
    const LogRecorder log;
    const TempFolder folder;
    const std::string path = folder.path() + "tiles/1/0.png";
    // The contents get shorter, so a write that failed to cut off the old file would leave a tail.
    // The s suffix keeps the zero byte and what follows it.
    for (const auto& bytes : {"long\0and binary"s, "short"s, ""s}) {
        EXPECT_TRUE(writeFile(path, bytes));
        EXPECT_EQ(readFile(path), bytes);
    }
    EXPECT_THAT(folder.fileNames(), ElementsAre("tiles/1/0.png"));
    EXPECT_TRUE(removeFile(path));
    // Removing a file that no longer exists counts as a success.
    EXPECT_TRUE(removeFile(path));
    EXPECT_THAT(folder.fileNames(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
    const LogRecorder log;
    const TempFolder folder;
    const std::string path = folder.write("a.png", "old");
    // The temporary FullDisk lives until the end of this full expression, so it covers the write
    // but not the reading and listing below.
    const bool written = (FullDisk(100), writeFile(path, std::string(1000, 'x')));
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_THAT(folder.fileNames(), ElementsAre("a.png"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(path)));
}

TEST(Files, EachFailureGivesOneErrorAndChangesNothing) {
    const TempFolder folder;
    const std::string file = folder.write("sub/file", "kept");
    const std::string huge = folder.write("huge", "");
    // Sets the size to 1 GiB without writing that much content.
    std::filesystem::resize_file(huge, 1u << 30);

    // Each reason is a part of the message expected in the log. Cut off at the zero byte, the
    // names in two of these rows would mean the existing file, so a careless write or removal
    // would destroy its content, which is checked at the end.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"Not a directory", [&] { return writeFile(file + "/a.png", "x"); }},
        {"Is a directory", [&] { return writeFile(folder.path() + "sub", "x"); }},
        {"Invalid argument", [&] { return writeFile("relative.png", "x"); }},
        {"Invalid argument", [&] { return writeFile(file + "\0.png"s, "x"); }},
        {"Invalid argument", [&] { return removeFile(file + "\0.png"s); }},
        {"Not a directory", [&] { return createFolders(file + "/a/"); }},
        {"No such file", [&] { return readFile(folder.path() + "none").has_value(); }},
        {"Is a directory", [&] { return readFile(folder.path()).has_value(); }},
        {"too large", [&] { return readFile(huge).has_value(); }},
    };
    for (const auto& [reason, attempt] : cases) {
        // A new recorder for each row makes sure that the one error belongs to this attempt.
        const LogRecorder log;
        EXPECT_FALSE(attempt()) << reason;
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_THAT(folder.fileNames(), ElementsAre("huge", "sub/file"));
    EXPECT_EQ(readFile(file), "kept");
}

TEST(Files, OnlyTheTemporaryFilesOfAnEarlierProcessAreLeftovers) {
    const TempFolder folder;
    const auto age = [&](const std::string& name) {
        const std::string path = folder.write(name, "x");
        // An hour ago is before this process started, which marks the file as left by an earlier
        // one.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    for (const char* name : {"tiles/.stage-aB3xY9", ".stage-Q1w2E3"}) age(name);
    // These are just as old but do not fit the pattern of temporary names: .stage-aB3xY has five
    // characters after the hyphen where the leftovers have six.
    for (const char* name : {".stage-settings.db", ".stage-settings.db-journal", ".stage-aB3xY", "tiles/0.png"}) {
        age(name);
    }
    folder.write("tiles/.stage-Fresh1", "a write of this process, under way");

    removeLeftovers(folder.path());
    EXPECT_THAT(folder.fileNames(), ElementsAre(".stage-aB3xY", ".stage-settings.db", ".stage-settings.db-journal",
                                                "tiles/.stage-Fresh1", "tiles/0.png"));
}

TEST(Md5, GivesUpperCaseDigitsWithLeadingZeros) {
    EXPECT_EQ(md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    // This digest begins with the byte 0C, whose zero would be lost without padding.
    EXPECT_EQ(md5("a"), "0CC175B9C0F1B6A831C399E269772661");
}

}  // namespace
}  // namespace stage
