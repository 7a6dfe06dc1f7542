// Plays trips over the floors of the sample venue in the map, with a real GL context and the tiles on a loopback
// server, and reloads the venue between them. It fails if resident memory grows by 10 MiB or more after warm-up, if the
// counts of threads, open files and textures change, or if a trip does not arrive.
//
// Usage: soak [--trips N] [--reloads N]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "data/DataManager.h"
#include "drills/ProcessFigures.h"
#include "mapview/MapScene.h"
#include "navigation/CoreEngine.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/SampleVenue.h"
#include "support/view/HostTexts.h"
#include "support/view/Phone.h"
#include "support/view/RecordingMapHost.h"

namespace LUM::drill {
namespace {

using test::Phone;

/// Points of interest on every floor, the static map of the station included, in an order that changes floors often.
constexpr int kDestinations[] = {205, 301, 110, 401, 307, 121, 105, 125};
constexpr int kFloors[] = {1, 2, 3};
constexpr long kMaxGrowthKib = 10 << 10;
constexpr float kSettleSeconds = 3;
constexpr float kOverviewSeconds = 0.5F;
constexpr float kStepSeconds = 0.1F;
constexpr float kFloorSeconds = 0.7F;
constexpr float kKib = 1024;
/// A tenth of the reloads, and at least one, warm up.
constexpr int kWarmUpShare = 10;

struct Options {
    int trips = 1000;
    int reloads = 100;
};

class Soak {
public:
    Soak() {
        test::useRealHostTexts();
        setLogSink([this](LogLevel level, const char*, const std::string& line) { noteLine(level, line); },
                   LogLevel::Error);
        phone.loadSampleVenue();
        engine.onIndoorLocationUpdate(
            BeaconType::Ordinary,
            {test::SampleVenue::entrance().x, test::SampleVenue::entrance().y, 0, test::SampleVenue::kEntranceMapId});
    }
    ~Soak() {
        engine.setMapSceneReference(nullptr);
        resetLogSink();
    }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    /// Parses the documents again and opens a new map, as the host does when the venue has changed. The map is left
    /// still, and each reload leaves the same view.
    void reloadVenue() {
        const test::SampleVenue sample(phone.server()->url());
        venueData().parseJson(sample.venueJson());
        venueData().parseCouponJson(sample.couponJson());
        venueData().setGiftBoxJsonString(sample.giftBoxStateJson());
        scene = nullptr;
        scene = MapScene::create();
        phone.show(scene);
        play(kSettleSeconds);
        phone.gl().drawFrame();
        forgetCalls();
    }

    /// Searches, previews and walks a route to the place; then shows another floor. True if it arrived.
    bool trip(int poiId, int otherFloor) {
        if (engine.searchPathByPOI(-1, poiId, 1, BestPathMode::AllPaths).empty()) return false;
        engine.setShowCurrentPathResult(true);
        engine.setPreviewModeEnabled(false);
        scene->showOverViewMode(180, 350, 360, 540, -1, -1, true, true, -1);
        play(kOverviewSeconds);
        scene->navigateButtonPressed();
        walk();
        const bool arrived = engine.getCurrentNavitaionStep() == NavigationStep::Arrived;
        engine.clearSearchResult();
        engine.setMapMode(EngineMapMode::Browse);
        scene->setCurrentFloorById(otherFloor, true);
        play(kFloorSeconds);
        forgetCalls();
        return arrived;
    }

    ProcessFigures measure() { return ProcessFigures::measure(phone.gl().counters()); }

    int errorCount() const { return errors_; }
    const std::string& firstError() const { return firstError_; }

private:
    void walk() {
        const PathResult route = engine.getPathResult();
        for (const PathNode& node : route.nodes) {
            if (node.previous && node.previous->id > 0 && node.previous->mapId == node.current->mapId) {
                standAt((node.previous->x + node.current->x) / 2, (node.previous->y + node.current->y) / 2,
                        node.current->mapId);
            }
            standAt(node.current->x, node.current->y, node.current->mapId);
            play(kStepSeconds);
            if (engine.getCurrentNavitaionStep() == NavigationStep::Arrived) return;
        }
    }

    void standAt(float x, float y, int floor) { engine.onIndoorLocationUpdate(BeaconType::Ordinary, {x, y, 0, floor}); }

    /// Frames, of which every sixth is drawn: software GL spends most of the time on drawing.
    void play(float seconds) {
        constexpr int kFramesPerDrawing = 6;
        const long frames = std::lround(seconds / Phone::kFrameSeconds);
        for (long frame = 0; frame < frames; ++frame) {
            phone.frame();
            if (frame % kFramesPerDrawing == 0) phone.gl().drawFrame();
        }
    }

    /// The recorders would otherwise grow with every trip.
    void forgetCalls() {
        host.takeCalls();
        host.takeEvents();
        host.takeDebugLines();
        mapHost.takeCalls();
    }

    void noteLine(LogLevel level, const std::string& line) {
        if (level != LogLevel::Error) return;
        if (errors_++ == 0) firstError_ = line;
    }

    int errors_ = 0;
    std::string firstError_;
    CoreEngine& engine = coreEngine();
    test::ManualClock clock{test::SampleVenue::day() + " 12:00:00"};
    test::RecordingHost host;
    test::RecordingMapHost mapHost;
    Phone phone;
    RefPtr<MapScene> scene;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--trips") {
            options.trips = std::atoi(argv[i + 1]);
        } else if (name == "--reloads") {
            options.reloads = std::atoi(argv[i + 1]);
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.trips >= 1 && options.reloads >= 1 && options.reloads <= options.trips;
}

/// True if the figures stayed within bounds.
bool report(const ProcessFigures& warm, const ProcessFigures& end) {
    const long growth = end.residentKib - warm.residentKib;
    std::printf("\n%-14s %10s %10s %10s\n", "", "warm-up", "end", "change");
    std::printf("%-14s %10.1f %10.1f %+10.1f\n", "resident MiB", warm.residentKib / kKib, end.residentKib / kKib,
                growth / kKib);
    const auto row = [](const char* name, long before, long after) {
        std::printf("%-14s %10ld %10ld %+10ld\n", name, before, after, after - before);
        return before == after;
    };
    bool isFlat = row("threads", warm.threads, end.threads);
    isFlat &= row("open files", warm.openFiles, end.openFiles);
    isFlat &= row("textures", static_cast<long>(warm.textures), static_cast<long>(end.textures));
    isFlat &= row("GL textures", warm.glTextures, end.glTextures);
    // Under the address sanitizer, its own leak check runs at the end instead.
    if (!ProcessFigures::kIsMemoryMeaningful)
        std::printf("Resident memory is not judged under the address sanitizer\n");
    return isFlat && (growth < kMaxGrowthKib || !ProcessFigures::kIsMemoryMeaningful);
}

int run(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    Soak soak;
    const int tripsPerReload = options.trips / options.reloads;
    // By then the caches hold the images of every floor, and the workers have started.
    const int warmUpReloads = (options.reloads + kWarmUpShare - 1) / kWarmUpShare;
    ProcessFigures warm;
    int arrived = 0, trips = 0;
    for (int reload = 0; reload <= options.reloads; ++reload) {
        soak.reloadVenue();
        const ProcessFigures now = soak.measure();
        std::printf("after %4d trips: %7.1f MiB resident\n", trips, now.residentKib / kKib);
        if (reload == warmUpReloads) warm = now;
        if (reload == options.reloads) break;
        const int count = reload + 1 == options.reloads ? options.trips - trips : tripsPerReload;
        for (int i = 0; i < count; ++i, ++trips) {
            arrived += soak.trip(kDestinations[trips % std::size(kDestinations)], kFloors[trips % std::size(kFloors)]);
        }
    }
    const ProcessFigures end = soak.measure();

    const bool isFlat = report(warm, end);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d of %d trips arrived, over %d venue reloads, in %.0f s\n", arrived, trips, options.reloads, seconds);
    if (soak.errorCount() > 0)
        std::printf("%d errors in the log; the first: %s\n", soak.errorCount(), soak.firstError().c_str());
    return isFlat && arrived == trips && soak.errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace LUM::drill

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    LUM::drill::Options options;
    if (!LUM::drill::parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "Usage: %s [--trips N] [--reloads N], with at most as many reloads as trips\n", argv[0]);
        return EXIT_FAILURE;
    }
    return LUM::drill::run(options);
}
