#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LUM::test {

/// A new, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in "/".
    const std::string& path() const { return path_; }

    /// Creates a file, and the folders in its name. Gives its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

    /// The names of all files at any depth, sorted.
    std::vector<std::string> fileNames() const;

private:
    std::string path_;
};

}  // namespace LUM::test
