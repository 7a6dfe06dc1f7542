/*
 * Gives a test its own folder under the system's temporary directory, fills it with files on
 * request, lists them by relative name, and deletes the tree at the end.
 */
#include "support/stage/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace LUM::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "qelmap-XXXXXX") {
    // mkdtemp overwrites the six X's in place and needs them last, so the slash is added only
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    // With an error code a failed removal doesn't throw, which would end the program from a
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const fs::path path = path_ + name;
    fs::create_directories(path.parent_path());
    // The flush brings out write errors before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + name);
    return path;
}

std::vector<std::string> TempFolder::fileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        // Relies on the closing slash in `path_`: cutting that many characters turns
        // "<folder>/a/b.txt" into "a/b.txt".
        if (!entry.is_directory()) names.push_back(entry.path().string().substr(path_.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace LUM::test
