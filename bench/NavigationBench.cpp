#include <ctime>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/Clock.h"
#include "base/Text.h"
#include "navigation/CoreEngine.h"
#include "support/GridVenue.h"
#include "support/Targets.h"
#include "support/Yardsticks.h"

namespace LUM::bench {
namespace {

constexpr int kFarCornerPoi = 1;
constexpr int kEndOfRowPoi = 2;
constexpr int kRowLength = 20;  // Stretches; the smallest venue has room for them.
constexpr int kNodesPerPoi = 50;
constexpr int kTimedPathEvery = 10;
constexpr std::time_t kMondayNoon = 1'772'452'800;

/// A view that shows nothing, so that the engine does all that it would do for a real one.
class BlankView : public Ref, public MapView {
    Ref& asRef() override { return *this; }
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

/// 1,000 in the largest venue, and as dense in the others.
std::string poisOf(const GridVenue& venue) {
    std::mt19937 random(4);
    std::string list;
    for (int id = 1; id <= venue.nodeCount() / kNodesPerPoi; ++id) {
        int node = std::uniform_int_distribution(0, venue.nodeCount() - 1)(random);
        if (id == kFarCornerPoi) node = venue.nodeCount() - 1;
        if (id == kEndOfRowPoi) node = kRowLength;
        list += formatString(R"(%s{"id":%d,"map_id":%d,"x":%g,"y":%g,"node_ids":[%d]})", id > 1 ? "," : "", id,
                             node / (venue.side * venue.side) + 1, GridVenue::coordinate(node % venue.side),
                             GridVenue::coordinate(node / venue.side % venue.side), node + 1);
    }
    return R"("pois":[)" + list + "],";
}

/// Gives every tenth path two slots. The second is open, so the search has the yardstick's graph to cross.
std::string withTimedPaths(const std::string& document) {
    const std::string none = R"("time_slots":[])";
    const std::string slots = R"("time_slots":[{"days_of_week":[6,7],"starts_at":"00:00:00","ends_at":"23:59:59"},)"
                              R"({"days_of_week":[1,2,3,4,5],"starts_at":"00:00:00","ends_at":"23:59:59"}])";
    std::string text;
    std::size_t copied = 0;
    for (std::size_t path = 0, at = 0; (at = document.find(none, copied)) != std::string::npos; ++path) {
        text.append(document, copied, at - copied).append(path % kTimedPathEvery == 0 ? slots : none);
        copied = at + none.size();
    }
    return text.append(document, copied);
}

/// On the first row of the first floor, a little beside the corridor.
SPLocation fixAt(float column) {
    return {GridVenue::coordinate(column), GridVenue::coordinate(0) - 3, 0, 1};
}

CoreEngine& engineIn(const GridVenue& venue) {
    DataManager::getInstance()->parseJson(withTimedPaths(venue.json(poisOf(venue))));
    CoreEngine& engine = *CoreEngine::getInstance();
    engine.resetEngine();
    engine.setMapSceneReference(makeRef<BlankView>().get());
    engine.onIndoorLocationUpdate(BeaconType::Ordinary, fixAt(0.1F));
    return engine;
}

void searchPathByPOI(benchmark::State& state) {
    CoreEngine& engine = engineIn(GridVenue::ofAbout(state.range(0)));
    for (auto _ : state) {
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
        engine.resetEngine();
        engine.onIndoorLocationUpdate(BeaconType::Ordinary, fixAt(0));
        engine.searchPathByPOI(-1, kEndOfRowPoi, 1, BestPathMode::AllPaths);
        engine.setMapMode(MapMode::Navigation);
    };
    while (state.KeepRunningBatch(kFixesPerWalk)) {
        state.PauseTiming();
        setOut();
        const bool isAlongTheRow = engine.getPathResult().nodes.size() <= kRowLength + 2;
        state.ResumeTiming();
        for (int i = 1; i <= kFixesPerWalk; ++i) {
            engine.onIndoorLocationUpdate(BeaconType::Ordinary,
                                          fixAt(static_cast<float>(i) * kRowLength / kFixesPerWalk));
        }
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
