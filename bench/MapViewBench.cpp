/*
 * Times panned frames and floor switches of the map scene, and prints what still frames and
 * repeated switches cost in shaped texts, rebuilt routes and textures. main builds one Map, which
 * serves the images from this process, loads a venue and shows a route, and a global pointer hands
 * it to the benchmarks. They share its scene and phone, so the floor that one leaves is the floor
 * that the next finds. The two reports run before the benchmarks.
 */
#include <algorithm>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "base/Containers.h"
#include "base/Text.h"
#include "mapview/MapScene.h"
#include "navigation/CoreEngine.h"
#include "stage/text/TextCounters.h"
#include "support/GridVenue.h"
#include "support/Targets.h"
#include "support/stage/TestImages.h"
#include "support/view/Phone.h"

namespace LUM::bench {
namespace {

using stage::director;
using test::Phone;

constexpr int kSide = 71;  // 5,041 nodes on a floor.
constexpr int kPoisPerFloor = 1'000;
// 8 tiles of 512 make up the 4,096 of a floor's side.
constexpr int kTilesPerSide = 8;
constexpr int kRouteNodes = 200;

std::string poisJson(const GridVenue& grid) {
    std::string text;
    for (int id = 0; id < grid.floorCount * kPoisPerFloor; ++id) {
        // Takes every fifth node, so that 1,000 POIs fit on the 5,041 nodes. POI 1,500 is number
        // 500 of floor 2, at place 2,500: column 15 of row 35, both counted from 0.
        const int place = id % kPoisPerFloor * 5;
        text += formatString(R"(%s{"id":%d,"map_id":%d,"x":%g,"y":%g,"map_zoom_max":9,"poi_category_ids":[1],)"
                             R"("name":[{"language_id":1,"content":"Shop %d"}]})",
                             id == 0 ? "" : ",", id, id / kPoisPerFloor + 1, GridVenue::coordinate(place % kSide),
                             GridVenue::coordinate(place / kSide), id);
    }
    return R"("pois":[)" + text + "],";
}

std::string floorsJson() {
    const auto floor = [](int id) {
        return formatString(R"({"id":%d,"name":"L%d","width":4096,"height":4096,"tile_size":512,"zoom_min":0.3,)"
                            R"("zoom_max":2,"zoom_default":1,"default_location_x":1800,"default_location_y":200})",
                            id, id);
    };
    return R"("maps":[)" + floor(1) + "," + floor(2) + "],";
}

/// Two floors with their images on a loopback server, and a winding route over the first.
struct Map {
    Map() {
        const auto plain = [](int side) {
            return test::Reply::ok(test::pngOf(test::plainImage(side, side, {200, 220, 200})));
        };
        server.serve("/icon.png", plain(64));
        const test::Reply tile = plain(512);
        // Even numbers are tiles of floor 1, odd ones of floor 2: 21 is cell 10 of floor 2, or
        // /2/0//3/1/2.png.
        for (int i = 0; i < 2 * kTilesPerSide * kTilesPerSide; ++i) {
            const int cell = i / 2;
            server.serve(formatString("/%d/0//3/%d/%d.png", i % 2 + 1, cell / kTilesPerSide, cell % kTilesPerSide),
                         tile);
        }

        GridVenue grid(2, kSide);
        // A wall with a gap at its far end makes the route long.
        const auto crossesWall = [&](const GridVenue::Path& path) {
            // The end nearer the first row, counted from 0, so both directions give the same
            // result. Path 214 to 285 gives 213, which is row 3 and column 0, and is erased. Path
            // 284 to 355 gives 283, column 70, and stays as the gap. Row numbers run on over the
            // second floor, so the wall stands on the first floor only.
            const int upper = std::min(path.from, path.to) - 1;
            return std::abs(path.from - path.to) == kSide && upper / kSide == 3 && upper % kSide != kSide - 1;
        };
        // Neighbours differ by 1 or 71, floors by 5,041. With lifts, a route could get round the
        // wall over the second floor.
        const auto isLift = [](const GridVenue::Path& path) { return std::abs(path.from - path.to) > kSide; };
        eraseIf(grid.paths, [&](const GridVenue::Path& path) { return crossesWall(path) || isLift(path); });
        const std::string images = formatString(R"("tile_url_prefix":"%s","poi_categories":[{"id":1,"image":"%s"}],)",
                                                server.url().c_str(), server.url("/icon.png").c_str());
        // The three texts go in front of the grid's own members, so each of them ends in a comma.
        venueData().parseJson(grid.json(images + floorsJson() + poisJson(grid)));

        scene = MapScene::create();
        phone.show(scene);
        // Row 200 - 142 = 58 lies beyond the wall. Up to 70 steps to the gap, 70 back and 58 rows
        // make nearly 200 nodes.
        const float endY = GridVenue::coordinate(kRouteNodes - 2 * kSide);
        coreEngine().searchPathByLocation(1, GridVenue::coordinate(0), endY, 1, 1, BestPathMode::AllPaths);
        coreEngine().setShowCurrentPathResult(true);
        phone.play(3);
    }

    void switchFloor() { scene->setCurrentFloorById(3 - scene->getCurrentFloorId(), false); }

    // Declared first and so destroyed last: the scene and the phone go while the server still
    // exists.
    test::LoopbackServer server;
    Phone phone;
    RefPtr<MapScene> scene;
};

Map* map = nullptr;

/// A finger moves to and fro, 10 points a frame.
void pan(benchmark::State& state, const std::function<void()>& frame) {
    // The route lies on floor 1, and a benchmark or report before may have left the other floor
    // showing.
    if (map->scene->getCurrentFloorId() != 1) map->switchFloor();
    map->phone.play(2);
    int step = 0;
    stage::Vec2 finger{300, 400};
    map->phone.touch(stage::TouchPhase::Began, {finger});
    for (auto _ : state) {
        // 20 frames take x from 300 down to 100 and the next 20 take it back, so the finger stays
        // in range however long the run is.
        finger.x += step++ % 40 < 20 ? -10 : 10;
        map->phone.touch(stage::TouchPhase::Moved, {finger});
        frame();
    }
    map->phone.drag({finger}, {{300, 400}});
}

void frameBeforeGl() {
    director().advance(Phone::kFrameSeconds);
    director().compose();
}

void pannedFrameBeforeGl(benchmark::State& state) {
    pan(state, frameBeforeGl);
}

/// With the software renderer of the machine, until the pixels have been read back.
void pannedFrameWhole(benchmark::State& state) {
    pan(state, [] { map->phone.gl().frame(Phone::kFrameSeconds); });
}

/// The switch and its first frame.
void floorSwitch(benchmark::State& state) {
    for (auto _ : state) {
        map->switchFloor();
        frameBeforeGl();
        // Half a second of frames passes untimed, so that work left over from one switch does not
        // count for the next.
        state.PauseTiming();
        map->phone.play(0.5F);
        state.ResumeTiming();
    }
}

BENCHMARK(pannedFrameBeforeGl)->Unit(benchmark::kMillisecond);
BENCHMARK(pannedFrameWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(floorSwitch)->Unit(benchmark::kMillisecond);

void reportStillFrames() {
    const std::size_t shapings = stage::textCounters().shapings;
    const int rebuilds = map->scene->getResultPathNode()->getRebuildCount();
    map->phone.play(100 * Phone::kFrameSeconds);
    std::printf("100 still frames with a route of %zu nodes: %zu texts shaped, %d routes rebuilt\n",
                coreEngine().getPathResult().nodes.size(), stage::textCounters().shapings - shapings,
                map->scene->getResultPathNode()->getRebuildCount() - rebuilds);
}

void reportTextureMemory() {
    const auto afterSwitches = [](int count) {
        for (int i = 0; i < count; ++i) {
            map->switchFloor();
            map->phone.play(1);
        }
        return stage::Texture::usage();
    };
    // Both counts are even, so both readings are taken on the same floor. The first two switches
    // have shown both floors by the time of the first reading.
    const stage::Texture::Usage before = afterSwitches(2);
    const stage::Texture::Usage after = afterSwitches(100);
    std::printf("Textures before and after 100 floor switches: %zu and %zu, of %zu and %zu KB\n", before.count,
                after.count, before.bytes / 1024, after.bytes / 1024);
}

}  // namespace
}  // namespace LUM::bench

int main(int argc, char** argv) {
    using namespace LUM::bench;
    Map world;
    map = &world;
    reportStillFrames();
    reportTextureMemory();
    // 1000.0 / 30 is 33.3, the milliseconds of one frame at 30 frames a second.
    return runAgainstTargets(
        argc, argv, {{"pannedFrameBeforeGl", "", 2}, {"pannedFrameWhole", ""}, {"floorSwitch", "", 1000.0 / 30}});
}
