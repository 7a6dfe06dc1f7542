/*
 * Times what the processor does for a frame of the AR view: a compass update, a step of the
 * director and the composing of the picture, without drawing it. The View that main builds loads
 * the venue, searches the route and opens the AR scene, and the benchmark finds that state through
 * director() and coreEngine(). So the View must stay alive while the benchmarks run.
 */
#include <benchmark/benchmark.h>

#include "ar/ArHost.h"
#include "ar/ArSession.h"
#include "ar/AugmentedRealityScene.h"
#include "navigation/CoreEngine.h"
#include "support/GridVenue.h"
#include "support/Targets.h"
#include "support/view/Phone.h"

namespace LUM::bench {
namespace {

using stage::director;
using test::Phone;

constexpr int kSide = 100;  // From corner to corner, a route has about 200 nodes.

/// The AR view, calibrated, on a long route.
struct View : ArHost {
    View() {
        setArHost(this);
        venueData().parseJson(GridVenue(1, kSide).json());
        const float start = GridVenue::coordinate(0);
        const float end = GridVenue::coordinate(kSide - 1);
        coreEngine().onIndoorLocationUpdate(BeaconType::Ordinary, {start, start, 0, 1});
        coreEngine().searchPathByLocation(-1, end, end, 1, 1, BestPathMode::AllPaths);
        coreEngine().setCalibrationFinished(true);
        ArSession::showAr();
        phone.frame();
        director().handleAcceleration({0, -0.9, -0.4});
        phone.play(1);
    }
    ~View() override { setArHost(nullptr); }

    std::optional<float> getHorizontalViewAngle() override { return 60; }

    // Built before the constructor body, which plays frames on it, and destroyed after
    // setArHost(nullptr).
    Phone phone;
};

/// The user turns on the spot, 3 degrees a frame.
void arFrameBeforeGl(benchmark::State& state) {
    // Throws std::bad_cast if the running scene is not the AR one.
    const auto& scene = dynamic_cast<const AugmentedRealityScene&>(*director().getRunningScene());
    if (scene.routeNode().line().getTotalLength() == 0) return state.SkipWithError("No route is drawn");
    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 119 give 0 to 357 degrees, and frame 120 starts again at 0.
        coreEngine().onCompassUpdate(static_cast<float>(frame++ % 120 * 3));
        director().advance(Phone::kFrameSeconds);
        director().compose();
    }
    state.counters["routeNodes"] = static_cast<double>(coreEngine().getPathResult().nodes.size());
}

BENCHMARK(arFrameBeforeGl)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace LUM::bench

int main(int argc, char** argv) {
    const LUM::bench::View view;
    return LUM::bench::runAgainstTargets(argc, argv, {{"arFrameBeforeGl", "", 1}});
}
