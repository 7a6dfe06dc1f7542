#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Where files are kept and looked for. For the rendering thread; workers are handed full paths.
class Files {
public:
    /// Ends in "/". It is empty until the host has named it.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& folder);

    /// Each ends in "/".
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(const std::vector<std::string>& folders);
    /// Appends the folder, unless it is listed already.
    void addSearchPath(const std::string& folder);

    /// The full path of the file in the first search path that has it, or an empty text. An absolute name stands for
    /// itself.
    std::string resolve(const std::string& name) const;

private:
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

Files& files();

// What follows may be called on any thread. A failure gives one error in the log.

/// The names of the stage's own files begin with this: the settings store, and files that are still being written.
constexpr std::string_view kReservedFilePrefix = ".stage-";

/// Whether a name from a document may be appended to a folder. It may not when it is empty or absolute, holds a NUL, or
/// has a part that is ".." or begins with the reserved prefix.
bool staysInsideFolder(std::string_view name);

/// False for a folder.
bool fileExists(const std::string& path);

std::optional<std::string> readFile(const std::string& path);

/// Replaces the file at an absolute path whole or not at all, and creates the folders that lead to it. It waits for the
/// disk, so it belongs on a worker.
bool writeFile(const std::string& path, std::string_view bytes);

/// Creates a folder and those that lead to it. True if it is there afterwards.
bool createFolders(const std::string& path);

/// True if the file is gone afterwards, also when it never was there.
bool removeFile(const std::string& path);

/// Removes, at any depth below a folder, the temporary files of writes that an earlier process began and never ended.
/// Those of this process's own writes stay. It waits for the disk, so it belongs on a worker.
void removeLeftovers(const std::string& folder);

}  // namespace stage
