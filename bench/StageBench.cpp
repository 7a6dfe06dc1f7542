/*
 * Times frames and image loading of the stage library, and counts the draw calls, allocations,
 * uploads and text shapings of drawn frames. run() writes the images to a temporary folder, sets
 * up files, fonts, scale and a GL context, prints the counts and then starts the benchmarks. The
 * timed frames are composed but not drawn, while the counted ones go through the GL context. The
 * director, the texture cache and the counters are shared, so a new scene follows the last one and
 * counts are taken as differences.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

#include <benchmark/benchmark.h>

#include "stage/Director.h"
#include "stage/controls/ScrollView.h"
#include "stage/draw/DrawNode.h"
#include "stage/draw/LayerColor.h"
#include "stage/draw/NineSliceSprite.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/TextureCache.h"
#include "stage/services/Files.h"
#include "stage/services/HttpClient.h"
#include "stage/text/Label.h"
#include "stage/text/TextCounters.h"
#include "support/Targets.h"
#include "support/stage/GlContext.h"
#include "support/stage/Jobs.h"
#include "support/stage/LoopbackServer.h"
#include "support/stage/TempFolder.h"
#include "support/stage/TestFonts.h"
#include "support/stage/TestImages.h"

namespace {

// One count per thread, so that allocations of worker threads do not enter the count of the thread
// that draws.
thread_local std::size_t allocations = 0;

}  // namespace

// The other forms of these operators come here too.

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Has to be replaced together with operator new, whose memory comes from malloc and must go back
// through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace LUM::bench {
namespace {

using namespace stage;

constexpr float kFrameSeconds = 1.0F / 30;
constexpr Size kWindow{360, 640};
constexpr int kNodes = 5'000;
// A marker and its three icons, so 5,000 nodes are 1,250 markers and 3,750 sprites.
constexpr int kNodesPerMarker = 4;
constexpr const char* kIcons[] = {"icon_shop_small@2x.png", "icon_lift_small@2x.png", "icon_food_small@2x.png"};
constexpr const char* kLargeImage = "large.png";

void writeImages(const test::TempFolder& folder) {
    // The same picture in separate files, so that each name gets a texture of its own.
    for (const char* name : kIcons) folder.write(name, test::pngOf(test::plainImage(24, 24, color::kRed)));
    // The casts keep the low byte, so column 300 gives 44. Unlike a plain image, the pattern does
    // not pack into almost nothing.
    const auto pattern = [](int x, int y) { return Color{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x * y)}; };
    folder.write(kLargeImage, test::pngOf(test::paintImage(1024, 1024, pattern)));
}

RefPtr<Scene> startScene() {
    RefPtr<Scene> scene = Scene::create();
    director().runScene(scene);
    director().advance(0);
    return scene;
}

/// Somewhere that stays in the window however the map turns, so that nothing is culled.
Vec2 randomPlace() {
    static std::mt19937 random(1);
    // Offsets reach 120 on each axis, so the farthest corner is about 170 from the centre, within
    // the 180 of half the window's width.
    std::uniform_real_distribution<float> offset(-kWindow.width / 3, kWindow.width / 3);
    return {offset(random), offset(random)};
}

/// Stays upright on a turning map, with three sprites of their own texture and global z.
class Marker : public Node {
public:
    bool init() override {
        float z = 0;
        for (const char* name : kIcons) {
            const auto icon = Sprite::create(name);
            // The icons get 100, 200 and 300 in every marker, so those of one image share a z over
            // the whole map.
            icon->setGlobalZOrder(z += 100);
            addChild(icon);
        }
        scheduleUpdate();
        return true;
    }

    // Cancels the parent's rotation, so a marker needs a parent by its first update. On a still
    // map it sets the value that is already there.
    void update(float) override { setRotation(-getParent()->getRotation()); }
};

RefPtr<Node> addMap(Node& scene) {
    RefPtr<Node> map = Node::create();
    map->setPosition(kWindow.centre());
    scene.addChild(map);
    for (int i = 0; i < kNodes / kNodesPerMarker; ++i) {
        const auto marker = create<Marker>();
        marker->setPosition(randomPlace());
        map->addChild(marker);
    }
    return map;
}

void runFrames(benchmark::State& state, float degreesPerFrame) {
    const RefPtr<Node> map = addMap(*startScene());
    for (auto _ : state) {
        map->setRotation(map->getRotation() + degreesPerFrame);
        director().advance(kFrameSeconds);
        benchmark::DoNotOptimize(director().compose());
    }
    // A marker draws nothing itself, so 5,000 nodes less 1,250 markers leave 3,750 quads. With
    // fewer, the times would be too good. This compose comes after the loop and is not timed.
    if (director().compose().picture().quads().size() != kNodes - kNodes / kNodesPerMarker) {
        state.SkipWithError("Not every sprite was drawn");
    }
}

void stillFrame(benchmark::State& state) {
    runFrames(state, 0);
}

void movingFrame(benchmark::State& state) {
    runFrames(state, 0.1F);
}

void stillFrameWhileServerHangs(benchmark::State& state) {
    test::LoopbackServer server;
    server.serve("/", test::Reply::hang());
    std::vector<Job> requests;
    for (int i = 0; i < HttpClient::kMaxImmediateRequests; ++i) {
        requests.push_back(http().get(server.url(), [&](const HttpResponse&) { state.SkipWithError("It answered"); }));
    }
    // The frames have to run while the server holds these requests, so their arrival is awaited
    // first. An answer would end the hanging, and the callback reports it as an error.
    if (!server.waitForRequests(requests.size())) state.SkipWithError("The requests did not arrive");
    runFrames(state, 0);
}

void loadAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        if (!textures().get(kLargeImage)) state.SkipWithError("No texture");
        // Otherwise the next pass would find the texture in the cache and decode nothing.
        textures().remove(kLargeImage);
    }
}

/// The time that the rendering thread spends on asking for the image and on taking it over.
void loadOnWorker(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string path = files().resolve(kLargeImage);
    for (auto _ : state) {
        const auto start = Clock::now();
        const Job job = textures().load(path, [](const RefPtr<Texture>&) {});
        const auto asked = Clock::now();
        // The wait for the worker lies between asked and decoded and is left out. With 0.2 ms of
        // asking, 12 ms of waiting and 0.3 ms of delivery, the pass counts as 0.5 ms.
        waitForFinishedJob(test::kPatience);
        const auto decoded = Clock::now();
        deliverFinishedJobs();
        state.SetIterationTime(std::chrono::duration<double>(asked - start + Clock::now() - decoded).count());

        if (!textures().find(path)) state.SkipWithError("No texture");
        textures().remove(path);
    }
}

BENCHMARK(stillFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(movingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(stillFrameWhileServerHangs)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAtOnce)->Unit(benchmark::kMillisecond);
// The time that counts is the one given to SetIterationTime. It is short next to the wait, so
// without a fixed count the library would run many passes to gather its minimum time.
BENCHMARK(loadOnWorker)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

std::vector<Target> targets() {
    // The suffixes in the last entry come from Iterations(10) and UseManualTime, so a change to
    // that registration has to be made here too.
    return {{"stillFrame", "", 1},
            {"movingFrame", "", 1},
            {"stillFrameWhileServerHangs", "stillFrame", 1.5},
            {"loadOnWorker/iterations:10/manual_time", "loadAtOnce", 0.1}};
}

void printCount(const char* what, std::size_t count, std::size_t limit) {
    std::printf("%-61s %8zu  at most %zu: %s\n", what, count, limit, count <= limit ? "met" : "MISSED");
}

void countDrawCalls(test::GlContext& gl) {
    const RefPtr<Scene> scene = startScene();
    for (int i = 0; i < 2'000; ++i) {
        const auto sprite = Sprite::create(kIcons[0]);
        sprite->setPosition(kWindow.centre() + randomPlace());
        scene->addChild(sprite);
    }
    const std::size_t before = gl.counters().drawCalls;
    gl.drawFrame();
    printCount("Draw calls for 2,000 sprites of one texture", gl.counters().drawCalls - before, 1);
}

/// One of each kind of node, and a timer that sets what they already have, as the views do.
void addControls(Node& scene) {
    const auto route = DrawNode::create();
    for (int i = 0; i < 100; ++i) route->drawSegment(randomPlace(), randomPlace(), 4, color::kBlue);
    const auto icon = Sprite::create(kIcons[0]);
    const auto label = Label::create();
    const auto list = ScrollView::create();
    // Content as large as the view leaves nothing to scroll.
    list->setContentSize({100, 100});
    list->setScrolledSize({100, 100});
    list->getContent().addChild(Label::create("Ground floor"));

    for (const auto& node : std::initializer_list<RefPtr<Node>>{
             LayerColor::create(color::kGrey), route, NineSliceSprite::create(kIcons[1]), icon, label, list}) {
        node->setPosition(kWindow.centre());
        scene.addChild(node);
    }
    // The label has no text until the first call, so that call does real work. Later calls set the
    // same image and text again, which is what the still frames put to the test.
    scene.schedule("refresh", 0, [icon, label](float) {
        icon->setImage(kIcons[0]);
        label->setString("Turn left at the lift 在电梯处左转");
    });
}

void countWorkOfStillFrames(test::GlContext& gl) {
    const RefPtr<Scene> scene = startScene();
    addMap(*scene);
    addControls(*scene);

    struct Work {
        std::size_t allocations, uploads, shapings;
    };
    const auto workOf = [&gl](int frames) {
        const auto uploads = [&gl] { return gl.counters().textureUploads + gl.counters().meshUploads; };
        const Work before{allocations, uploads(), textCounters().shapings};
        for (int i = 0; i < frames; ++i) gl.drawFrame(kFrameSeconds);
        return Work{allocations - before.allocations, uploads() - before.uploads,
                    textCounters().shapings - before.shapings};
    };

    // The first two frames take the one-off work, so they must come before the 100 that are held
    // to zero.
    const Work first = workOf(2);
    const Work still = workOf(100);
    std::printf("A new scene's first two frames: %zu allocations, %zu uploads, %zu shapings\n", first.allocations,
                first.uploads, first.shapings);
    printCount("Allocations in the next 100, in which nothing changes", still.allocations, 0);
    printCount("Texture and mesh uploads in those", still.uploads, 0);
    printCount("Text shapings in those", still.shapings, 0);
    std::printf("\n");
}

int run(int argc, char** argv) {
    // Must last until the benchmarks are over, as the two loading benchmarks read the large image
    // again in each pass.
    const test::TempFolder folder;
    writeImages(folder);
    files().addSearchPath(folder.path());
    test::loadTestFonts();
    director().setContentScaleFactor(2);

    test::GlContext gl(kWindow.width, kWindow.height);
    countDrawCalls(gl);
    countWorkOfStillFrames(gl);
    return runAgainstTargets(argc, argv, targets());
}

}  // namespace
}  // namespace LUM::bench

int main(int argc, char** argv) {
    return LUM::bench::run(argc, argv);
}
