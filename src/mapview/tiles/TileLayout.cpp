/*
 * Works out a floor's grid, tile names and sizes from its record. `of` rejects a bad tile size
 * before anything divides by it, and a bad grid before it builds the prefixes.
 */
#include "mapview/tiles/TileLayout.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace LUM {
namespace {

constexpr long long kMaxTiles = 128LL * 128;

// Counts the halvings until the longer side fits into one tile: 1000 with tiles of 256 goes to
// 500, then 250, which gives 2. A negative tile size would never end the loop, as the side stays
// at 0.
int zoomLevelsOf(const Data::Map& floor) {
    int levels = 0;
    for (int side = std::max(floor.getWidth(), floor.getHeight()); side > floor.getTileSize(); side /= 2) ++levels;
    return levels;
}

}  // namespace

bool TileLayout::checkGrid(int rowCount, int columnCount) {
    const auto isSane = [](long long count) { return count >= 0 && count <= kMaxTiles; };
    // Each count is checked by itself too, since -2 by -3 would pass as 6 tiles.
    if (isSane(rowCount) && isSane(columnCount) && isSane(1LL * rowCount * columnCount)) return true;
    logError("A floor cannot have %d by %d tiles", rowCount, columnCount);
    return false;
}

std::optional<TileLayout> TileLayout::of(const Data::Map& floor, const std::string& venueUrlPrefix,
                                         float contentScaleFactor) {
    const int tileSize = floor.getTileSize();
    if (tileSize < 1) {
        logError("Floor %d cannot have the tile size %d", floor.getId(), tileSize);
        return std::nullopt;
    }
    TileLayout layout;
    layout.rowCount = floor.getWidth() / tileSize;
    layout.columnCount = floor.getHeight() / tileSize;
    if (!checkGrid(layout.rowCount, layout.columnCount)) return std::nullopt;

    layout.urlPrefix = formatString("%s%d/0/%s/%d/", venueUrlPrefix.c_str(), floor.getId(),
                                    floor.getTileVersion().c_str(), zoomLevelsOf(floor));
    layout.localPrefix = formatString("maps/%d/", floor.getId());
    // 256 pixels at a scale of 1.5 are 170.67 points: a tile gets 170, while three columns give
    // the container 512, not 510.
    const float points = static_cast<float>(tileSize) / contentScaleFactor;
    layout.tilePoints = saturatingCast<int>(points);
    layout.containerSize = {points * layout.columnCount, points * layout.rowCount};
    layout.duplicatedTileIds = floor.getDuplicatedTileIds();
    layout.tileVersion = floor.getTileVersion();
    return layout;
}

}  // namespace LUM
