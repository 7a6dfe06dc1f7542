/*
 * Draws a small floor of tiles whose colours encode tile and version, then judges from screenshots
 * and from the cache folder whether the right images arrived. Names, colours and PNG bytes are
 * pure functions of tile and version, so what a server sends can be computed again for each check.
 * `show` puts the tile map at a fixed origin, and the picture checks sample points counted from
 * that same origin. The disk checks compare the versions in the settings database with the bytes
 * of the cached files.
 */
#include "drills/TileBoard.h"

#include <algorithm>
#include <functional>
#include <map>

#include <sqlite3.h>
#include <zlib.h>

#include "base/Text.h"
#include "mapview/tiles/URLSprite.h"
#include "stage/Director.h"
#include "stage/services/Files.h"
#include "support/stage/TestImages.h"

namespace LUM::drill {
namespace {

constexpr const char* kLocalPrefix = "maps/9/";
// Twice `kTilePoints`, while the odd image's 260 by 120 pixels have another aspect ratio, so it
// covers its cell only if it is stretched.
constexpr int kTilePixels = 200;
constexpr int kOddWidthPixels = 260;
constexpr int kOddHeightPixels = 120;
/// The blues of the two images of a version lie so far apart that neither passes for the other at any opacity.
constexpr std::uint8_t kBlue = 160;
constexpr std::uint8_t kOddBlue = 20;
constexpr std::size_t kPaddingBytes = 64 << 10;
/// Where the board's bottom left corner lies in the window.
constexpr stage::Vec2 kOrigin{30, 170};
/// How far inside a tile's corners, and outside the board, the picture is sampled.
constexpr float kInset = 12;
constexpr float kHalf = 0.5F;

// Tiles are numbered row by row from the top left: tile 5 is row 1, column 2.
int rowOf(int tile) {
    return tile / TileBoard::kColumns;
}

int columnOf(int tile) {
    return tile % TileBoard::kColumns;
}

// The centre and four inset corners of the tile's cell, in window points. Row 0 is the top row but
// y grows upwards, so the row is flipped: tile 0 has its low corner at (30, 370), its centre at
// (80, 420), and its corner samples at x 42 and 118 and y 382 and 458.
std::vector<stage::Vec2> samplesOf(int tile) {
    const stage::Vec2 low =
        kOrigin + stage::Vec2(columnOf(tile), TileBoard::kRows - 1 - rowOf(tile)) * float{TileBoard::kTilePoints};
    const float far = TileBoard::kTilePoints - kInset;
    return {low + stage::Vec2(TileBoard::kTilePoints * kHalf), low + stage::Vec2(kInset), low + stage::Vec2(far),
            low + stage::Vec2(kInset, far), low + stage::Vec2(far, kInset)};
}

/// Beside every tile on the board's edge, on each of its outer sides.
std::vector<stage::Vec2> samplesAround() {
    constexpr float kSide = TileBoard::kTilePoints;
    // The board is 300 points a side, so the far samples lie 312 points from the origin, at x 342
    // and y 482 in the window.
    const stage::Vec2 far = stage::Vec2(TileBoard::kColumns, TileBoard::kRows) * kSide + kInset;
    std::vector<stage::Vec2> samples;
    for (int row = 0; row < TileBoard::kRows; ++row) {
        const float y = (row + kHalf) * kSide;
        samples.insert(samples.end(), {kOrigin + stage::Vec2(-kInset, y), kOrigin + stage::Vec2(far.x, y)});
    }
    for (int column = 0; column < TileBoard::kColumns; ++column) {
        const float x = (column + kHalf) * kSide;
        samples.insert(samples.end(), {kOrigin + stage::Vec2(x, -kInset), kOrigin + stage::Vec2(x, far.y)});
    }
    return samples;
}

/// Whether either image of the tile's version passes.
bool isOfVersion(int tile, int version, const std::function<bool(stage::Color image)>& passes) {
    return passes(TileBoard::colorOf(tile, version)) || passes(TileBoard::oddColorOf(tile, version));
}

/// Whether `seen` is `color` drawn with some opacity over black.
bool isFadeOf(stage::Color seen, stage::Color color) {
    // The opacity is the least-squares fit of `seen` to a multiple of `color`. For tile 0 of
    // version 1, (77, 40, 160), a seen (39, 20, 80) gives 16603 / 33129, about 0.5, and passes.
    // Black gives 0 and passes too, which is how a tile that shows nothing yet is accepted.
    // `color` must not be black, or the division has no meaning.
    const float dot = 1.0F * seen.r * color.r + 1.0F * seen.g * color.g + 1.0F * seen.b * color.b;
    const float square = 1.0F * color.r * color.r + 1.0F * color.g * color.g + 1.0F * color.b * color.b;
    const float alpha = std::clamp(dot / square, 0.0F, 1.0F);
    const auto faded = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha + kHalf); };
    return test::isNear(seen, {faded(color.r), faded(color.g), faded(color.b)}, 2 * test::kColorTolerance);
}

/// A private chunk, which decoders skip, before the end of the file.
std::string padded(const std::string& png) {
    // The closing IEND chunk has no data: four bytes each of length, type and checksum. It must
    // stay last, so the padding goes in front of it.
    constexpr std::size_t kEndChunkBytes = 12;
    const std::string type = "zzPd";
    std::string chunk = type + std::string(kPaddingBytes, '\x5a');
    // A PNG checksum covers the type and the data but not the length, so it is taken before the
    // length is prepended. The length in turn counts the data alone.
    const auto crc = crc32(0, reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size());
    const auto bigEndian = [](std::uint32_t number) {
        return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 8), static_cast<char>(number)};
    };
    chunk = bigEndian(kPaddingBytes) + chunk + bigEndian(crc);
    return png.substr(0, png.size() - kEndChunkBytes) + chunk + png.substr(png.size() - kEndChunkBytes);
}

// Reports a tile at its first wrong sample and goes on to the next, so there is at most one fault
// per tile. `version` only goes into the message; `isRight` decides.
std::vector<std::string> mismatches(const test::Screenshot& picture, int version,
                                    const std::function<bool(int tile, stage::Color seen)>& isRight) {
    std::vector<std::string> faults;
    for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
        for (const stage::Vec2 at : samplesOf(tile)) {
            const stage::Color seen = picture.at(at);
            if (isRight(tile, seen)) continue;
            faults.push_back(formatString("tile %s of version %d shows rgb(%d, %d, %d) at (%g, %g)",
                                          TileBoard::keyOf(tile).c_str(), version, seen.r, seen.g, seen.b, at.x, at.y));
            break;
        }
    }
    return faults;
}

std::vector<std::string> spillsIn(const test::Screenshot& picture) {
    std::vector<std::string> faults;
    const stage::Color background = stage::director().getClearColor();
    for (const stage::Vec2 at : samplesAround()) {
        const stage::Color seen = picture.at(at);
        if (test::isNear(seen, background)) continue;
        faults.push_back(
            formatString("rgb(%d, %d, %d) lies outside the board at (%g, %g)", seen.r, seen.g, seen.b, at.x, at.y));
    }
    return faults;
}

// Gives an empty map if the database is missing or cannot be opened or queried. It opens
// read-only, so a check never creates or changes the settings.
std::map<std::string, std::string> versionsOnDisk(const std::string& cacheFolder) {
    std::map<std::string, std::string> versions;
    sqlite3* connection = nullptr;
    const std::string path = cacheFolder + std::string(stage::kReservedFilePrefix) + "settings.db";
    sqlite3_stmt* statement = nullptr;
    if (stage::fileExists(path) && sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == 0 &&
        sqlite3_prepare_v2(connection, "SELECT key, value FROM settings", -1, &statement, nullptr) == 0) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // SQLite's text pointers hold only until the next step, so both are copied into the
            // map here.
            if (key && value) versions[key] = value;
        }
    }
    // Both calls accept null, and SQLite may hand out a connection even when opening fails, so
    // they run on every path.
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return versions;
}

}  // namespace

// Tile 5 gives "maps/9/1/2.png" in every version. The same string is the key in the settings and
// the file's path under the cache folder.
std::string TileBoard::keyOf(int tile) {
    return formatString("%s%d/%d.png", kLocalPrefix, rowOf(tile), columnOf(tile));
}

std::string TileBoard::nameOf(int tile, int version) {
    return formatString("%d/%d/%d.png", version, rowOf(tile), columnOf(tile));
}

// Red tells versions apart and green tells tiles apart. Version 4 has red 148 + 40 = 188, version
// 5 wraps to 185 % 180 + 40 = 45; the reds repeat after 180 versions. Green runs from 40 for tile
// 0 to 200 for tile 8, so both channels fit in a byte.
stage::Color TileBoard::colorOf(int tile, int version) {
    constexpr int kShades = 180, kStep = 37, kFloor = 40, kGreenStep = 20;
    return {static_cast<std::uint8_t>(version * kStep % kShades + kFloor),
            static_cast<std::uint8_t>(tile * kGreenStep + kFloor), kBlue};
}

// Must give the same bytes on each call, as `faultsOnDisk` compares whole files with it.
std::string TileBoard::pngOf(int tile, int version) {
    return padded(test::pngOf(test::plainImage(kTilePixels, kTilePixels, colorOf(tile, version))));
}

stage::Color TileBoard::oddColorOf(int tile, int version) {
    stage::Color color = colorOf(tile, version);
    color.b = kOddBlue;
    return color;
}

std::string TileBoard::oddSizedPngOf(int tile, int version) {
    return padded(test::pngOf(test::plainImage(kOddWidthPixels, kOddHeightPixels, oddColorOf(tile, version))));
}

void TileBoard::show(stage::Scene& scene, int version) {
    if (map_) map_->removeFromParent();
    map_ = TileMap::createWithPrefix(urlPrefix_ + std::to_string(version) + "/", kLocalPrefix, kRows, kColumns,
                                     kTilePoints, kTilePoints, {}, std::to_string(version), kLocalPrefix);
    // `samplesOf` counts from the bottom left corner, so the anchor and `kOrigin` must stay in
    // step with it.
    map_->setAnchorPoint(stage::anchor::kBottomLeft);
    map_->setPosition(kOrigin);
    scene.addChild(map_);
}

// Tile 0, at the top left, is child (3 - 1 - 0) * 3 + 0 = 6, and tile 8 is child 2. False before
// the first `show`.
bool TileBoard::isShown(int tile) const {
    // The tile map adds its rows from the bottom.
    const int child = (kRows - 1 - rowOf(tile)) * kColumns + columnOf(tile);
    return map_ && dynamic_cast<const URLSprite&>(*map_->getChildren().at(child)).getImage() != nullptr;
}

// Each sample is judged on its own, so one tile may show different versions at different points.
// Messages name `newest`, whichever versions were allowed.
std::vector<std::string> TileBoard::faultsIn(const test::Screenshot& picture, int oldest, int newest) {
    std::vector<std::string> faults = mismatches(picture, newest, [&](int tile, stage::Color seen) {
        for (int version = oldest; version <= newest; ++version) {
            if (isOfVersion(tile, version, [&](stage::Color image) { return isFadeOf(seen, image); })) return true;
        }
        return false;
    });
    const std::vector<std::string> spills = spillsIn(picture);
    faults.insert(faults.end(), spills.begin(), spills.end());
    return faults;
}

// Compares at full opacity, so a blank or half-faded tile is a fault here though `faultsIn`
// accepts it. Points outside the board are not looked at.
std::vector<std::string> TileBoard::gapsIn(const test::Screenshot& picture, int version) {
    return mismatches(picture, version, [&](int tile, stage::Color seen) {
        return isOfVersion(tile, version, [&](stage::Color image) { return test::isNear(seen, image); });
    });
}

std::vector<std::string> TileBoard::faultsOnDisk(const std::string& cacheFolder) {
    std::vector<std::string> faults;
    const auto versions = versionsOnDisk(cacheFolder);
    for (int tile = 0; tile < kTiles; ++tile) {
        const auto found = versions.find(keyOf(tile));
        // Without a stored version, nothing vouches for the file, so whatever it holds is no
        // fault.
        if (found == versions.end()) continue;
        const auto bytes = stage::readFile(cacheFolder + keyOf(tile));
        const int version = std::atoi(found->second.c_str());
        // A version whose file cannot be read also lands here, and is reported with 0 bytes.
        if (bytes != pngOf(tile, version) && bytes != oddSizedPngOf(tile, version)) {
            faults.push_back(formatString("version %s of %s vouches for %zu other bytes", found->second.c_str(),
                                          keyOf(tile).c_str(), bytes ? bytes->size() : 0));
        }
    }
    return faults;
}

// Text that is not a number counts as 0, like an empty or missing database.
int TileBoard::newestOnDisk(const std::string& cacheFolder) {
    int newest = 0;
    for (const auto& [key, version] : versionsOnDisk(cacheFolder))
        newest = std::max(newest, std::atoi(version.c_str()));
    return newest;
}

}  // namespace LUM::drill
