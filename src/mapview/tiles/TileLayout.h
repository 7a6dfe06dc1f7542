#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/Map.h"
#include "stage/Geometry.h"

namespace LUM {

/// How a floor is cut into tiles, and what they are called. A default one has no tiles.
struct TileLayout {
    /// Nothing, and one error in the log, for a tile size below 1 or an absurd number of tiles.
    static std::optional<TileLayout> of(const Data::Map& floor, const std::string& venueUrlPrefix,
                                        float contentScaleFactor);

    /// Whether a grid is one that can be built. Logs an error if not.
    static bool checkGrid(int rowCount, int columnCount);

    std::string urlPrefix{};
    std::string localPrefix{};    ///< Of the packaged and the cached files.
    int rowCount = 0;             ///< Counted along the floor's width, as the tile servers do.
    int columnCount = 0;          ///< Counted along its height.
    int tilePoints = 0;           ///< A tile's edge, cut to whole points.
    stage::Size containerSize{};  ///< For the camera: the grid's size without that cut.
    std::vector<std::string> duplicatedTileIds{};
    std::string tileVersion{};
};

}  // namespace LUM
