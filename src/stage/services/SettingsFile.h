#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace stage {

/// The SQLite database behind the settings. It may be used from any thread.
class SettingsFile {
public:
    using Value = std::variant<std::string, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// A key without a value is to be removed.
    using Changes = std::map<std::string, std::optional<Value>>;

    explicit SettingsFile(const std::string& folder);

    /// A damaged file is removed, and gives no values.
    Values load();

    /// Notes changes for the next `save`, and says whether that has any to write. It never waits for the disk.
    bool add(Changes changes);

    /// Writes the noted changes in one transaction. If that fails they are kept for the next time, and only the first
    /// failure in a row is logged. True when no noted change is left unwritten.
    bool save();

private:
    Changes takeChanges();
    void putBack(Changes older);
    void discardDamaged(int code);
    void report(int code);

    const std::string folder_;
    const std::string path_;

    std::mutex changesMutex_;
    Changes changes_;

    std::mutex diskMutex_;
    bool failing_ = false;
};

}  // namespace stage
