#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "stage/services/SettingsFile.h"

namespace stage {

/// Texts and numbers by key that outlive the process. For the rendering thread: all are held in memory, and a worker
/// writes them. Where they cannot be written they still last as long as the process.
class Settings {
public:
    /// Takes up the settings kept in a folder (ending in "/"); with an empty one they are kept in memory. This alone
    /// waits for the disk: it reads them all, after writing what has changed in the folder that was open before.
    void open(const std::string& folder);
    const std::string& getFolder() const { return folder_; }

    /// Empty if the key holds no text. The reference lasts until the key is changed.
    const std::string& getText(std::string_view key) const;
    /// 0 if the key holds no number.
    float getFloat(std::string_view key) const;

    void setText(const std::string& key, std::string text);
    void setFloat(const std::string& key, float number);
    void remove(const std::string& key);

    /// Sends the changes so far on their way to the disk, all or none, and does not wait for it. Changes that are never
    /// flushed end with the process.
    void flush();
    /// Flushes, and gives a call for any thread that waits until what has been flushed so far is on the disk, and says
    /// whether it is. Settings that are kept in memory count as written.
    std::function<bool()> durableFlush();

private:
    void set(const std::string& key, SettingsFile::Value value);

    std::string folder_;
    SettingsFile::Values values_;
    SettingsFile::Changes unflushed_;
    std::shared_ptr<SettingsFile> file_;
};

/// The settings kept in the writable path.
Settings& settings();

}  // namespace stage
