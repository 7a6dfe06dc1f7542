/*
 * Finds, reads, replaces and removes files by way of POSIX calls and std::filesystem. The helpers
 * in the unnamed namespace report through an error code and log nothing; the public functions for
 * reading, writing, creating and removing pass that code to `check`, which writes the log line and
 * makes a bool of it. A write fills a temporary file beside its target and then renames it, and
 * `removeLeftovers` later finds by name and age the temporaries that were never renamed. The
 * folders that `resolve` searches are stored as absolute paths with a closing slash, so that a
 * name can simply be appended.
 */
#include "stage/services/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Immortal.h"
#include "base/Log.h"

namespace stage {
namespace {

// 256 * 2^20 = 268,435,456 bytes. `readWhole` compares the size with it before it reserves any
// memory.
constexpr off_t kMaxFileBytes = off_t{256} << 20;
/// What `mkostemp` puts after the prefix of a temporary file.
constexpr std::string_view kTemporarySuffix = "XXXXXX";

/// A temporary file that was last written before this moment cannot belong to a write of this process.
const auto kLoadedAt = std::filesystem::file_time_type::clock::now();

// Closes the file on every way out of a function. A copy would close the same number twice, and by
// then the number could belong to another file.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

std::error_code lastError() {
    // Call it directly after the call that failed, since the next library call may overwrite
    // `errno`.
    return {errno, std::generic_category()};
}

/// True when there was no error.
bool check(std::error_code error, const char* verb, const std::string& path) {
    if (error) LUM::logError("Cannot %s %s: %s", verb, path.c_str(), error.message().c_str());
    return !error;
}

bool isAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

/// The system would take the path to end there, and so mean another file.
bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

/// An empty text stays empty.
std::string absoluteFolder(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code ignored;
    // Appending an empty path adds the closing slash only where there is none: "/data" and
    // "/data/" both give "/data/". If the absolute path cannot be determined, the result is empty.
    return std::filesystem::absolute(folder, ignored) / "";
}

std::error_code makeFolders(const std::string& path) {
    if (holdsNul(path)) return make_error_code(std::errc::invalid_argument);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error;
}

std::error_code readWhole(const std::string& path, std::string& bytes) {
    if (holdsNul(path)) return make_error_code(std::errc::invalid_argument);
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // When `open` fails, `fstat` is skipped, so `errno` still tells the first cause. The code is
    // built before `file` is destroyed, so closing cannot change it.
    if (!file.isOpen() || fstat(file.get(), &status) != 0) return lastError();
    // A folder can be opened for reading without an error, so it has to be refused here.
    if (S_ISDIR(status.st_mode)) return make_error_code(std::errc::is_a_directory);
    if (status.st_size > kMaxFileBytes) return make_error_code(std::errc::file_too_large);

    bytes.resize(status.st_size);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.get(), bytes.data() + done, bytes.size() - done));
        if (count < 0) return lastError();
        // The file has become shorter since `fstat`. If 10 bytes were expected and the end comes
        // after 6, the text is cut to 6 and the loop ends, as `done` equals the size. Bytes added
        // beyond the first size are not read.
        if (count == 0) bytes.resize(done);
        done += count;
    }
    return {};
}

std::error_code writeToDisk(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered, so the loop goes on with the rest. A call
        // interrupted by a signal is repeated.
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.get(), bytes.data(), bytes.size()));
        if (count < 0) return lastError();
        bytes.remove_prefix(count);
    }
    // Or a loss of power could leave the new name on an empty file.
    return fsync(file.get()) == 0 ? std::error_code() : lastError();
}

std::error_code replaceWhole(const std::string& path, std::string_view bytes) {
    if (!isAbsolute(path) || holdsNul(path)) return make_error_code(std::errc::invalid_argument);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error = makeFolders(folder);
    if (error) return error;

    // The temporary file lies in the target's own folder, because `rename` cannot move a file to
    // another file system.
    std::string temporary = (folder / kReservedFilePrefix).string() + std::string(kTemporarySuffix);
    // `mkostemp` writes the name it has chosen over the X's, so from here on `temporary` is the
    // real path for `rename` and `unlink`.
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) return lastError();
    error = writeToDisk(file, bytes);
    // The rename replaces an existing file in one step: a reader sees either the old content or
    // all of the new. It must come after `writeToDisk` has succeeded.
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) unlink(temporary.c_str());
    return error;
}

bool isTemporaryName(std::string_view name) {
    // `std::isalnum` is undefined for negative values, which a plain `char` can have.
    const auto isTemplateLetter = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; };
    // The exact length tells temporaries from other reserved names: ".stage-a1B2c3" has 7 + 6 = 13
    // characters and fits, ".stage-settings" has 15 and does not.
    return name.size() == kReservedFilePrefix.size() + kTemporarySuffix.size() &&
           name.substr(0, kReservedFilePrefix.size()) == kReservedFilePrefix &&
           std::all_of(name.begin() + kReservedFilePrefix.size(), name.end(), isTemplateLetter);
}

bool isLeftover(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // The error must be looked at last: a failed `last_write_time` returns the earliest possible
    // time, which would pass for an old file.
    return entry.is_regular_file(error) && isTemporaryName(entry.path().filename().native()) &&
           entry.last_write_time(error) < kLoadedAt && !error;
}

std::error_code removeIfThere(const std::string& path) {
    if (holdsNul(path)) return make_error_code(std::errc::invalid_argument);
    // ENOTDIR means that a part of the path which should be a folder is a file, so nothing can
    // exist at that path.
    return unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR ? std::error_code() : lastError();
}

}  // namespace

void Files::setWritablePath(const std::string& folder) {
    writablePath_ = absoluteFolder(folder);
}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    Files fresh;  // `folders` may be our own list.
    for (const auto& folder : folders) fresh.addSearchPath(folder);
    searchPaths_ = std::move(fresh.searchPaths_);
}

void Files::addSearchPath(const std::string& folder) {
    std::string path = absoluteFolder(folder);
    // The comparison is made on the finished form, so "maps" and "maps/" count as one folder. A
    // folder listed already keeps its earlier place, and with it its rank in `resolve`.
    if (!path.empty() && !LUM::contains(searchPaths_, path)) searchPaths_.push_back(std::move(path));
}

std::string Files::resolve(const std::string& name) const {
    if (isAbsolute(name)) return fileExists(name) ? name : std::string();
    for (const auto& folder : searchPaths_) {
        if (std::string path = folder + name; fileExists(path)) return path;
    }
    return {};
}

Files& files() {
    static LUM::Immortal<Files> instance;
    return *instance;
}

bool staysInsideFolder(std::string_view name) {
    if (name.empty() || isAbsolute(name) || holdsNul(name)) return false;
    for (;;) {
        // Without a slash, `find` returns `npos` and the part is the whole remaining name. For
        // "maps/../x" the parts are "maps" and then "..", which ends the check with false.
        const std::string_view part = name.substr(0, name.find('/'));
        if (part == ".." || part.substr(0, kReservedFilePrefix.size()) == kReservedFilePrefix) return false;
        // Only the last part is as long as what remains. After "a/" that is an empty part, so a
        // closing slash is accepted.
        if (part.size() == name.size()) return true;
        name.remove_prefix(part.size() + 1);
    }
}

bool fileExists(const std::string& path) {
    struct stat status {};
    // Any failure of `stat`, such as a folder that may not be entered, counts as absence and is
    // not logged.
    return !holdsNul(path) && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFile(const std::string& path) {
    std::string bytes;
    // Bytes that arrived before an error are discarded with the failure.
    if (!check(readWhole(path, bytes), "read", path)) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    return check(replaceWhole(path, bytes), "write", path);
}

bool createFolders(const std::string& path) {
    return check(makeFolders(path), "create", path);
}

bool removeFile(const std::string& path) {
    return check(removeIfThere(path), "remove", path);
}

void removeLeftovers(const std::string& folder) {
    if (holdsNul(folder)) return;
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // The same `error` serves the constructor and each step, so a missing folder or a failed step
    // ends the walk without a log entry.
    for (std::filesystem::recursive_directory_iterator entry(folder, options, error), end; !error && entry != end;
         entry.increment(error)) {
        // A file that cannot be removed is logged by `removeFile`, and the walk goes on.
        if (isLeftover(*entry)) removeFile(entry->path());
    }
}

}  // namespace stage
