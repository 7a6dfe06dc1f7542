// Shows a floor of 4 x 4 tiles in the map, once with images of the venue's tile size and once with images sixteen times
// as large along each side, each in a process of its own, and measures what each floor adds to resident memory and how
// long it takes to show. It fails unless the large images add at most twice what the right-sized ones add plus 40 MiB,
// and unless every tile shows and each is asked for once.
//
// Usage: tile_memory                      compares both floors
//        tile_memory --tile-pixels N      shows one floor, and prints its figures

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "base/Text.h"
#include "data/DataManager.h"
#include "drills/ProcessFigures.h"
#include "mapview/MapScene.h"
#include "mapview/tiles/TileMap.h"
#include "mapview/tiles/URLSprite.h"
#include "navigation/CoreEngine.h"
#include "support/RecordingHost.h"
#include "support/stage/TestImages.h"
#include "support/view/HostTexts.h"
#include "support/view/Phone.h"
#include "support/view/RecordingMapHost.h"

namespace LUM::drill {
namespace {

using test::Phone;

constexpr int kTileSize = 256;  ///< Floor-plan pixels, as the venue says.
constexpr int kTilesPerSide = 4;
constexpr int kTiles = kTilesPerSide * kTilesPerSide;
constexpr int kRightPixels = kTileSize;
constexpr int kLargePixels = 4096;
/// Both floors must show in this much frame time.
constexpr float kMostSeconds = 20;
constexpr long kAllowedExtraKib = 40 << 10;
constexpr long kAllowedFactor = 2;
constexpr float kKib = 1024;
/// A plan's lines and rooms, so that the file compresses as a real tile's does.
constexpr int kGridPixels = 64;
constexpr stage::Color kPaper{250, 248, 240};
constexpr stage::Color kWall{90, 90, 110};
constexpr stage::Color kRoom{200, 225, 245};

/// A floor of 1024 x 1024 plan pixels, shown at the zoom where all of it fits in the window.
std::string venueJson(const std::string& tileUrlPrefix) {
    return formatString(R"({"map_scale": 10, "tile_url_prefix": "%s", 
        "maps": [{"id": 1, "name": "G", "width": %d, "height": %d, "tile_size": %d, "tile_version": "1",
                  "zoom_default": 0.6, "default": true}],
        "nodes": [{"id": 1, "map_id": 1, "x": 100, "y": 100}, {"id": 2, "map_id": 1, "x": 240, "y": 100}],
        "paths": [{"id": 1, "path_type_id": 1, "start_node_id": 1, "end_node_id": 2}]})",
                        tileUrlPrefix.c_str(), kTileSize * kTilesPerSide, kTileSize * kTilesPerSide, kTileSize);
}

std::string tilePng(int pixels) {
    const int grid = std::max(1, kGridPixels * pixels / kLargePixels);
    return test::pngOf(test::paintImage(pixels, pixels, [&](int x, int y) {
        if (x % grid == 0 || y % grid == 0) return kWall;
        return (x / grid + y / grid) % 5 == 0 ? kRoom : kPaper;
    }));
}

void collectTiles(stage::Node& node, std::vector<URLSprite*>& tiles) {
    auto* tile = dynamic_cast<URLSprite*>(&node);
    if (tile && dynamic_cast<TileMap*>(node.getParent())) tiles.push_back(tile);
    for (const RefPtr<stage::Node>& child : node.getChildren()) collectTiles(*child, tiles);
}

int countShown(stage::Node& scene) {
    std::vector<URLSprite*> tiles;
    collectTiles(scene, tiles);
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](URLSprite* tile) { return tile->getImage(); }));
}

struct Figures {
    long addedKib = 0;
    long peakAddedKib = 0;
    int shown = 0;
    int mostRequests = 0;
    double seconds = 0;
};

/// Shows the floor with images of that many pixels a side.
Figures showFloor(int tilePixels) {
    test::useRealHostTexts();
    test::RecordingHost host;
    test::RecordingMapHost mapHost;
    Phone phone;
    test::LoopbackServer server;
    const std::string png = tilePng(tilePixels);
    for (int row = 0; row < kTilesPerSide; ++row) {
        for (int column = 0; column < kTilesPerSide; ++column) {
            server.serve(formatString("/t/1/0/1/2/%d/%d.png", row, column), test::Reply::ok(png));
        }
    }
    venueData().parseJson(venueJson(server.url("/t/")));
    phone.show();
    phone.gl().drawFrame();

    const ProcessFigures before = ProcessFigures::measure(phone.gl().counters());
    ProcessFigures::resetPeak();
    const auto started = std::chrono::steady_clock::now();
    const RefPtr<MapScene> scene = MapScene::create();
    phone.show(scene);
    Figures figures;
    for (float seconds = 0; seconds < kMostSeconds && figures.shown < kTiles; seconds += Phone::kFrameSeconds) {
        phone.frame();
        phone.gl().drawFrame();
        figures.shown = countShown(*scene);
    }
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const ProcessFigures after = ProcessFigures::measure(phone.gl().counters());
    figures.addedKib = after.residentKib - before.residentKib;
    figures.peakAddedKib = ProcessFigures::peakResidentKib() - before.residentKib;
    phone.play(1);  // The fades end.
    phone.picture(formatString("floor-of-%d-pixel-tiles", tilePixels));

    std::map<std::string, int> requests;
    for (const std::string& path : server.requests())
        figures.mostRequests = std::max(figures.mostRequests, ++requests[path]);
    coreEngine().setMapSceneReference(nullptr);
    return figures;
}

int printFloor(int tilePixels) {
    const Figures figures = showFloor(tilePixels);
    std::printf("%ld %ld %d %d %.3f\n", figures.addedKib, figures.peakAddedKib, figures.shown, figures.mostRequests,
                figures.seconds);
    return EXIT_SUCCESS;
}

/// Runs this program again for one floor, so that neither floor finds what the other left in the allocator.
bool measureApart(int tilePixels, Figures& figures) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    if (program.find('\'') != std::string::npos) return false;
    const std::string command = formatString("'%s' --tile-pixels %d", program.c_str(), tilePixels);
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    const int read = std::fscanf(child, "%ld %ld %d %d %lf", &figures.addedKib, &figures.peakAddedKib, &figures.shown,
                                 &figures.mostRequests, &figures.seconds);
    return pclose(child) == 0 && read == 5;
}

int compareFloors() {
    Figures right, large;
    if (!measureApart(kRightPixels, right) || !measureApart(kLargePixels, large)) {
        std::printf("A floor could not be measured\n");
        return EXIT_FAILURE;
    }
    const long allowedKib = kAllowedFactor * right.addedKib + kAllowedExtraKib;
    std::printf("%-22s %12s %12s %8s %14s %10s\n", "tile images", "added MiB", "peak MiB", "shown", "most requests",
                "seconds");
    for (const auto& [name, figures] : {std::pair("256 x 256 pixels", right), std::pair("4096 x 4096 pixels", large)}) {
        std::printf("%-22s %12.1f %12.1f %5d/%d %14d %10.2f\n", name, figures.addedKib / kKib,
                    figures.peakAddedKib / kKib, figures.shown, kTiles, figures.mostRequests, figures.seconds);
    }
    std::printf("The large images may add %.1f MiB\n", allowedKib / kKib);
    if (!ProcessFigures::kIsMemoryMeaningful)
        std::printf("Resident memory is not judged under the address sanitizer\n");

    const auto isWhole = [](const Figures& figures) { return figures.shown == kTiles && figures.mostRequests == 1; };
    const bool isSmall = large.addedKib <= allowedKib || !ProcessFigures::kIsMemoryMeaningful;
    return isWhole(right) && isWhole(large) && isSmall ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace LUM::drill

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && std::string(argv[1]) == "--tile-pixels") return LUM::drill::printFloor(std::atoi(argv[2]));
    if (argc != 1) {
        std::fprintf(stderr, "Usage: %s [--tile-pixels N]\n", argv[0]);
        return EXIT_FAILURE;
    }
    return LUM::drill::compareFloors();
}
