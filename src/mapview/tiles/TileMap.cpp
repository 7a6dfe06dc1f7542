/*
 * Builds a floor's picture as one URL sprite per grid cell, all of them created up front as
 * children. Creating them loads nothing: each tile fetches its own image once it is drawn in view.
 * `create` unpacks a layout into `createWithPrefix`, which returns null if `initWithPrefix`
 * refuses the grid.
 */
#include "mapview/tiles/TileMap.h"

#include <unordered_set>

#include "base/Text.h"
#include "mapview/tiles/URLSprite.h"

namespace LUM {

RefPtr<TileMap> TileMap::create(const TileLayout& layout) {
    return createWithPrefix(layout.urlPrefix, layout.localPrefix, layout.rowCount, layout.columnCount,
                            layout.tilePoints, layout.tilePoints, layout.duplicatedTileIds, layout.tileVersion, {});
}

RefPtr<TileMap> TileMap::createWithPrefix(const std::string& urlPrefix, const std::string& localPrefix, int rowCount,
                                          int columnCount, int tileWidth, int tileHeight,
                                          const std::vector<std::string>& duplicatedTileIds,
                                          const std::string& tileVersion, const std::string& spareLocalPrefix) {
    RefPtr<TileMap> map = makeRef<TileMap>();
    const bool isBuilt = map->initWithPrefix(urlPrefix, localPrefix, rowCount, columnCount, tileWidth, tileHeight,
                                             duplicatedTileIds, tileVersion, spareLocalPrefix);
    return isBuilt ? map : nullptr;
}

bool TileMap::initWithPrefix(const std::string& urlPrefix, const std::string& localPrefix, int rowCount,
                             int columnCount, int tileWidth, int tileHeight,
                             const std::vector<std::string>& duplicatedTileIds, const std::string& tileVersion,
                             const std::string& /*spareLocalPrefix*/) {
    // A grid of 0 by 0 passes and gives a map with no children and no size.
    if (!TileLayout::checkGrid(rowCount, columnCount)) return false;
    const stage::Size tileSize{static_cast<float>(tileWidth), static_cast<float>(tileHeight)};
    setContentSize({tileSize.width * columnCount, tileSize.height * rowCount});

    const std::unordered_set<std::string> duplicated(duplicatedTileIds.begin(), duplicatedTileIds.end());
    for (int rowFromBottom = 0; rowFromBottom < rowCount; ++rowFromBottom) {
        for (int column = 0; column < columnCount; ++column) {
            // Positions count rows from the bottom, ids from the top: of 3 rows, the lowest is at
            // height 0 and has the ids 2/0, 2/1 and so on.
            const std::string id = formatString("%d/%d", rowCount - 1 - rowFromBottom, column);
            // The set answers the lookup, while the vector keeps the order that tells which id is
            // first. An empty list matches no id, so `front` is not reached. Duplicates get equal
            // URLs, keys, versions and cells, and thus share one download and one texture.
            const std::string file = (duplicated.count(id) ? duplicatedTileIds.front() : id) + ".png";
            const auto tile = URLSprite::createWithURL(urlPrefix + file, localPrefix + file, tileVersion);
            tile->setContentSize(tileSize);
            tile->setCellSize(tileSize);
            tile->setAnchorPoint(stage::anchor::kBottomLeft);
            tile->setPosition(tileSize.toVec2() * stage::Vec2(column, rowFromBottom));
            addChild(tile);
        }
    }
    return true;
}

void TileMap::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // A tile passes its opacity on to the picture inside it, because `URLSprite` turns cascading
    // on for itself.
    for (const RefPtr<Node>& child : getChildren()) child->setOpacity(opacity);
}

}  // namespace LUM
