/*
 * Keeps settings in one SQLite table and copes with a file that is damaged or cannot be written.
 * New changes gather in changes_; save takes them all, writes them in one transaction and puts
 * them back if that fails. diskMutex_ is held for the whole of a load or save, changesMutex_ only
 * for moments within it, so adding changes does not wait for the disk. A damaged file is deleted:
 * load then gives no values, and save writes its changes to a new file.
 */
#include "stage/services/SettingsFile.h"

#include <filesystem>
#include <memory>
#include <utility>

#include <sqlite3.h>

#include "base/Log.h"
#include "stage/services/Files.h"

namespace stage {
namespace {

// How long a call waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 1000;

/// A connection that stops at its first failure: later calls do nothing, and closing rolls back what was begun.
class Database {
public:
    Database(const std::string& path, int flags) {
        sqlite3* connection = nullptr;
        code_ = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
        // SQLite usually gives a connection even when opening fails, and it must be closed all the
        // same; so it is owned before the code is looked at.
        connection_.reset(connection);
        if (isGood()) sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    }

    int code() const { return code_; }

    /// Calls `onRow` with the statement at each row.
    template <typename OnRow, typename... Parameters>
    void query(const char* sql, OnRow onRow, const Parameters&... parameters) {
        sqlite3_stmt* statement = nullptr;
        if (isGood()) code_ = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
        // Finalizes on each way out, before the connection closes: sqlite3_close refuses while a
        // statement is open. Finalizing null, after a failed prepare, does nothing.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        // SQLite numbers parameters from 1, hence the increment before each bind. A query without
        // parameters leaves this unused.
        [[maybe_unused]] int index = 0;
        ((code_ = isGood() ? bind(statement, ++index, parameters) : code_), ...);
        if (!isGood()) return;
        while ((code_ = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
        // Done is how a statement ends normally. It must become OK, or isGood would stop the next
        // query.
        if (code_ == SQLITE_DONE) code_ = SQLITE_OK;
    }

    template <typename... Parameters>
    void execute(const char* sql, const Parameters&... parameters) {
        const auto ignoreRow = [](sqlite3_stmt*) {};
        query(sql, ignoreRow, parameters...);
    }

private:
    bool isGood() const { return code_ == SQLITE_OK; }

    static int bind(sqlite3_stmt* statement, int index, const std::string& text) {
        // SQLITE_STATIC makes no copy, so the text must stay put until the statement has run; the
        // caller's arguments outlive the query.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    static int bind(sqlite3_stmt* statement, int index, const SettingsFile::Value& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return bind(statement, index, *text);
        return sqlite3_bind_double(statement, index, std::get<float>(value));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
    int code_ = SQLITE_OK;
};

std::string textAt(sqlite3_stmt* row, int column) {
    // The text comes before its byte count, since asking for it may convert the value and change
    // the count. The count also keeps zero bytes inside a text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

SettingsFile::Value valueAt(sqlite3_stmt* row, int column) {
    // Anything but text is read as a number; a null becomes 0.
    if (sqlite3_column_type(row, column) == SQLITE_TEXT) return textAt(row, column);
    return static_cast<float>(sqlite3_column_double(row, column));
}

int readValues(const std::string& path, SettingsFile::Values& values) {
    Database database(path, SQLITE_OPEN_READWRITE);  // It may have to roll back an interrupted write.
    bool hasTable = false;                           // It has none if the very first write was interrupted.
    // If this fails, hasTable stays false and the code of the failure is what the function
    // returns.
    database.query("SELECT 1 FROM sqlite_master", [&](sqlite3_stmt*) { hasTable = true; });
    if (hasTable) {
        database.query("SELECT key, value FROM settings",
                       [&](sqlite3_stmt* row) { values[textAt(row, 0)] = valueAt(row, 1); });
    }
    return database.code();
}

int writeChanges(const std::string& path, const SettingsFile::Changes& changes) {
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Takes the write lock at once, so a file that is busy fails here and not halfway through the
    // changes.
    database.execute("BEGIN IMMEDIATE");
    database.execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (const auto& [key, value] : changes) {
        if (value) {
            database.execute("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", key, *value);
        } else {
            database.execute("DELETE FROM settings WHERE key = ?", key);
        }
    }
    // Skipped like the other statements after a failure, so the changes arrive together or not at
    // all.
    database.execute("COMMIT");
    return database.code();
}

/// Our statements are sound, so the general error means that the tables are not ours.
bool meansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

}  // namespace

SettingsFile::SettingsFile(const std::string& folder)
    : folder_(folder), path_(folder + std::string(kReservedFilePrefix) + "settings.db") {}

SettingsFile::Values SettingsFile::load() {
    const std::lock_guard lock(diskMutex_);
    Values values;
    // A missing file is no error: there is simply nothing to read yet.
    const int code = fileExists(path_) ? readValues(path_, values) : SQLITE_OK;
    if (code == SQLITE_OK) return values;
    if (meansDamage(code)) {
        discardDamaged(code);
    } else {
        report(code);
    }
    // Values read before the failure are dropped, so the caller never gets only a part of them.
    return {};
}

bool SettingsFile::add(Changes changes) {
    const std::lock_guard lock(changesMutex_);
    changes.merge(changes_);  // Where both have a key, the newer value stays.
    changes_ = std::move(changes);
    // Also true when only older changes wait, put back by a failed save, so the next flush tries
    // them again.
    return !changes_.empty();
}

bool SettingsFile::save() {
    const std::lock_guard lock(diskMutex_);
    // Taken only under diskMutex_, so that saves write in the order they take changes and an older
    // value cannot land on top of a newer one.
    Changes changes = takeChanges();
    // Nothing waits, so an earlier save has dealt with it: a failed one puts its changes back
    // before it releases diskMutex_.
    if (changes.empty()) return true;

    std::error_code ignored;  // Without the folder, the write fails and says so.
    std::filesystem::create_directories(folder_, ignored);
    int code = writeChanges(path_, changes);
    if (meansDamage(code)) {
        discardDamaged(code);
        // Tried once more, on a new file. If this fails too, the changes go back like after any
        // other failure.
        code = writeChanges(path_, changes);
    }
    if (code == SQLITE_OK) {
        // Lets the next failure be logged again.
        failing_ = false;
        return true;
    }
    report(code);
    putBack(std::move(changes));
    return false;
}

SettingsFile::Changes SettingsFile::takeChanges() {
    const std::lock_guard lock(changesMutex_);
    return std::exchange(changes_, {});
}

void SettingsFile::putBack(Changes older) {
    const std::lock_guard lock(changesMutex_);
    // merge leaves keys that are already there, so a change added while the write ran wins over
    // the older one.
    changes_.merge(older);
}

void SettingsFile::discardDamaged(int code) {
    if (!failing_) {
        LUM::logError("The settings in %s are damaged (%s) and start afresh", path_.c_str(), sqlite3_errstr(code));
    }
    std::error_code ignored;
    // The journal must go as well, or SQLite could take it for an interrupted write to the new
    // file and roll it back.
    std::filesystem::remove(path_ + "-journal", ignored);
    std::filesystem::remove(path_, ignored);
}

void SettingsFile::report(int code) {
    // Logs the first failure only; the others stay silent until a save succeeds.
    if (std::exchange(failing_, true)) return;
    LUM::logError("Cannot use %s (%s): settings are kept in memory meanwhile", path_.c_str(), sqlite3_errstr(code));
}

}  // namespace stage
