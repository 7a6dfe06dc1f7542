#pragma once

#include <string>
#include <vector>

#include "mapview/tiles/TileMap.h"
#include "stage/scene/Scene.h"
#include "support/stage/Screenshot.h"

namespace LUM::drill {

/// A floor of 3 by 3 tiles, where each tile has a colour of its own in each version. The tiles are padded, so that
/// their files take a while to write. A version of a tile may also come as an odd-sized image of another colour, which
/// is as right as the other, if drawn over its cell.
class TileBoard {
public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 3;
    static constexpr int kTiles = kRows * kColumns;
    static constexpr int kTilePoints = 100;

    /// Tiles are `urlPrefix` + "<version>/<row>/<column>.png".
    explicit TileBoard(std::string urlPrefix) : urlPrefix_(std::move(urlPrefix)) {}

    static std::string keyOf(int tile);
    /// Its URL's path, after the prefix.
    static std::string nameOf(int tile, int version);
    static stage::Color colorOf(int tile, int version);
    static std::string pngOf(int tile, int version);
    static stage::Color oddColorOf(int tile, int version);
    /// Wider than a tile and shorter: drawn at its size, it would lie over its neighbours and leave a gap.
    static std::string oddSizedPngOf(int tile, int version);

    /// Replaces the scene's tile map with one of this version, as a switch of floor does.
    void show(stage::Scene& scene, int version);
    /// Whether the tile shows a picture.
    bool isShown(int tile) const;

    /// What is wrong with the picture, if each tile may show nothing, or one of the versions from `oldest` to `newest`
    /// as it fades in, and nothing may lie outside the board.
    static std::vector<std::string> faultsIn(const test::Screenshot& picture, int oldest, int newest);
    /// What is wrong with it, if each tile must show `version` fully.
    static std::vector<std::string> gapsIn(const test::Screenshot& picture, int version);

    /// What a fresh process would show wrongly: a tile whose stored version vouches for a file of other bytes.
    static std::vector<std::string> faultsOnDisk(const std::string& cacheFolder);
    /// The newest version that the settings on disk hold for any tile; 0 for none.
    static int newestOnDisk(const std::string& cacheFolder);

private:
    std::string urlPrefix_;
    RefPtr<TileMap> map_;
};

}  // namespace LUM::drill
