#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mapview/tiles/TileLayout.h"
#include "stage/draw/Sprite.h"

namespace LUM {

/// A floor's picture: a grid of URL sprites, anchored at its centre. A tile's id is its row from the top and its
/// column:
///
///   0/0  0/1  0/2
///   1/0  1/1  1/2
class TileMap : public stage::Sprite {
public:
    /// Never null for a layout from `TileLayout::of`, nor for the empty one.
    static RefPtr<TileMap> create(const TileLayout& layout);

    /// The tiles listed in `duplicatedTileIds` all show the first of them. Sizes are points. Null for an absurd grid.
    static RefPtr<TileMap> createWithPrefix(const std::string& urlPrefix, const std::string& localPrefix, int rowCount,
                                            int columnCount, int tileWidth, int tileHeight,
                                            const std::vector<std::string>& duplicatedTileIds,
                                            const std::string& tileVersion, const std::string& spareLocalPrefix);

    bool initWithPrefix(const std::string& urlPrefix, const std::string& localPrefix, int rowCount, int columnCount,
                        int tileWidth, int tileHeight, const std::vector<std::string>& duplicatedTileIds,
                        const std::string& tileVersion, const std::string& spareLocalPrefix);

    /// Also sets that of every child, tile or not.
    void setOpacity(std::uint8_t opacity) override;
};

}  // namespace LUM
