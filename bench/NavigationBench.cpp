/*
 * Times the navigation engine without a real scene: a route search in a large venue, and the
 * handling of one position fix during navigation. engineIn loads a venue into the data manager,
 * resets the engine and gives it a BlankView and a first fix, and the benchmarks go on from there.
 * The engine and the data manager are shared by the process, so each benchmark that uses them sets
 * them up anew.
 */
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/Clock.h"
#include "navigation/CoreEngine.h"
#include "support/ShoppingVenue.h"
#include "support/Targets.h"
#include "support/Yardsticks.h"

namespace LUM::bench {
namespace {

// The clock stands still at this moment, so that results do not depend on when the program is
// started.
constexpr std::time_t kMondayNoon = 1'772'452'800;

/// A view that shows nothing, so that the engine does all that it would do for a real one.
class BlankView : public Ref, public MapView {
    Ref& asRef() override { return *this; }
    // The floor that fixAt puts its fixes on.
    int getCurrentFloorId() const override { return 1; }
    void setScaleAndTilt(float, float) override {}
    void configCustomFloorControl(bool) override {}
    void onCompassUpdate(float) override {}
    void setAccuracyImage(int) override {}
    void clearSearchResult() override {}
    void setDestPosition(const glm::vec2&) override {}
    void setPreviewAndGoButtonEnable(bool) override {}
    void onStepMessageChange() override {}
    void onArrivedDestination() override {}
    void onBypassDestination() override {}
    void playVibrations(int) override {}
    bool showPOIPush(int) override { return false; }
    void hidePOIPush(int) override {}
    void reloadAllGiftBox() override {}
    void updatePlayableGiftBox(int) override {}
    void setShareMenuDisplayName(const std::string&) override {}
    void showShareMenu() override {}
    void hideShareMenu() override {}
    void setShareLocationPin(const glm::vec2&) override {}
};

/// On the first row of the first floor, a little beside the corridor.
SPLocation fixAt(float column) {
    return {GridVenue::coordinate(column), GridVenue::coordinate(0) - 3, 0, 1};
}

CoreEngine& engineIn(const GridVenue& venue) {
    DataManager::getInstance()->parseJson(shoppingVenueJson(venue));
    CoreEngine& engine = *CoreEngine::getInstance();
    engine.resetEngine();
    engine.setMapSceneReference(makeRef<BlankView>().get());
    engine.onIndoorLocationUpdate(BeaconType::Ordinary, fixAt(0.1F));
    return engine;
}

void searchPathByPOI(benchmark::State& state) {
    CoreEngine& engine = engineIn(GridVenue::ofAbout(state.range(0)));
    for (auto _ : state) {
        // A search that finds nothing could be quick, so an empty result ends the benchmark with
        // an error instead of a time.
        if (engine.searchPathByPOI(-1, kFarCornerPoi, 1, BestPathMode::AllPaths).empty()) {
            return state.SkipWithError("no route");
        }
    }
}

/// Walks the first row again and again, and every fix moves the route's start.
void positionUpdate(benchmark::State& state) {
    constexpr int kFixesPerWalk = 1000;
    CoreEngine& engine = engineIn(GridVenue::ofAbout(state.range(0)));
    const auto setOut = [&] {
        // The walk before ended in arrival, so the engine starts over: first the position, then
        // the route from it, then navigation.
        engine.resetEngine();
        engine.onIndoorLocationUpdate(BeaconType::Ordinary, fixAt(0));
        engine.searchPathByPOI(-1, kEndOfRowPoi, 1, BestPathMode::AllPaths);
        engine.setMapMode(EngineMapMode::Navigation);
    };
    while (state.KeepRunningBatch(kFixesPerWalk)) {
        state.PauseTiming();
        setOut();
        // Read before the walk, since the fixes change the route. A way over another row has more
        // nodes, and its time would not compare.
        const bool isAlongTheRow = engine.getPathResult().nodes.size() <= kRowLength + 2;
        state.ResumeTiming();
        for (int i = 1; i <= kFixesPerWalk; ++i) {
            // The cast comes first, so that the division keeps fractions: fix 500 is halfway along
            // the row and fix 1,000 at its end.
            engine.onIndoorLocationUpdate(BeaconType::Ordinary,
                                          fixAt(static_cast<float>(i) * kRowLength / kFixesPerWalk));
        }
        // Checked once per walk, so it hardly weighs on the 1,000 timed fixes.
        if (!isAlongTheRow || engine.getCurrentNavitaionStep() != NavigationStep::Arrived) {
            return state.SkipWithError("the walk did not follow the route");
        }
    }
}

BENCHMARK(boostDijkstra)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(searchPathByPOI)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(positionUpdate)->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace LUM::bench

int main(int argc, char** argv) {
    LUM::Clock::setSource([] { return LUM::bench::kMondayNoon; });
    return LUM::bench::runAgainstTargets(
        argc, argv,
        {{"searchPathByPOI/50000", "boostDijkstra/50000", 2}, {"positionUpdate/50000", "positionUpdate/1000", 3}});
}
