/*
 * Lists the URLs being downloaded. One that is turned away is not remembered, so its caller must
 * ask again; an admitted one holds its place until `removeQueue`.
 */
#include "mapview/tiles/TileLoader.h"

#include "base/Containers.h"
#include "base/Immortal.h"

namespace LUM {

TileLoader* TileLoader::getInstance() {
    static Immortal<TileLoader> instance;
    return instance.get();
}

bool TileLoader::addToQueue(const std::string& url) {
    if (urls_.size() >= kMaxDownloads || contains(urls_, url)) return false;
    urls_.push_back(url);
    return true;
}

void TileLoader::removeQueue(const std::string& url) {
    eraseIf(urls_, [&](const std::string& listed) { return listed == url; });
}

}  // namespace LUM
