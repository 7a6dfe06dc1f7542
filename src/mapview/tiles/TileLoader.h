#pragma once

#include <string>
#include <vector>

namespace LUM {

/// Admits a few downloads at a time, and no URL twice. It serves all URL sprites, not only tiles. For the rendering
/// thread only.
class TileLoader {
public:
    static constexpr std::size_t kMaxDownloads = 5;

    static TileLoader* getInstance();

    /// False when the download has to wait.
    bool addToQueue(const std::string& url);
    void removeQueue(const std::string& url);

private:
    std::vector<std::string> urls_;
};

}  // namespace LUM
