/*
 * Answers reads from memory and gathers changes for a file. Setting or removing a key updates
 * values_ and notes the change in unflushed_; flush hands those notes to the SettingsFile, whose
 * save then runs on a worker. Posted saves share ownership of the file, so they can still finish
 * after another folder is opened.
 */
#include "stage/services/Settings.h"

#include <utility>

#include "base/Immortal.h"
#include "stage/services/Files.h"
#include "stage/services/Workers.h"

namespace stage {
namespace {

/// A thread of its own, so that waiting for the disk holds up no image.
Workers& saver() {
    static LUM::Immortal<Workers> instance(std::in_place, 1);
    return *instance;
}

// Null both for a missing key and for a key that holds the other type.
template <typename T>
const T* findAs(const SettingsFile::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void Settings::open(const std::string& folder) {
    // Emptied even when no file is open, so changes kept in memory alone do not move into the new
    // folder.
    auto changes = std::exchange(unflushed_, {});
    if (file_) {
        file_->add(std::move(changes));
        // Must come before the load below, so that reopening the same folder reads what was just
        // written.
        file_->save();
    }
    folder_ = folder;
    file_ = folder.empty() ? nullptr : std::make_shared<SettingsFile>(folder);
    values_ = file_ ? file_->load() : SettingsFile::Values();
}

const std::string& Settings::getText(std::string_view key) const {
    static const LUM::Immortal<std::string> none;
    const auto* text = findAs<std::string>(values_, key);
    return text ? *text : *none;
}

float Settings::getFloat(std::string_view key) const {
    const auto* number = findAs<float>(values_, key);
    return number ? *number : 0;
}

void Settings::setText(const std::string& key, std::string text) {
    set(key, std::move(text));
}

void Settings::setFloat(const std::string& key, float number) {
    set(key, number);
}

void Settings::set(const std::string& key, SettingsFile::Value value) {
    // Setting an equal value notes no change and so causes no write. A value of the other type
    // counts as different.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    unflushed_[key] = value;
    values_[key] = std::move(value);
}

void Settings::remove(const std::string& key) {
    // An entry without a value stands for a deletion. A key that was not there notes nothing.
    if (const auto removed = values_.extract(key)) unflushed_[key].reset();
}

void Settings::flush() {
    // Without a file, the exchange is not reached and the changes stay in unflushed_.
    if (!file_ || !file_->add(std::exchange(unflushed_, {}))) return;
    saver().post([file = file_] { file->save(); });
}

std::function<bool()> Settings::durableFlush() {
    flush();
    if (!file_) return [] { return true; };
    // If the posted save is already running, this one waits for it, then writes whatever is left.
    return [file = file_] { return file->save(); };
}

Settings& settings() {
    static LUM::Immortal<Settings> instance;
    Settings& store = *instance;
    // Checked at each call, so a change of the writable path opens the settings there.
    if (store.getFolder() != files().getWritablePath()) store.open(files().getWritablePath());
    return store;
}

}  // namespace stage
