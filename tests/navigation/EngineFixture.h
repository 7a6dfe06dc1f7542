#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "RecordingMapView.h"
#include "navigation/CoreEngine.h"
#include "support/FreshEngine.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/Venue.h"

namespace LUM::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Lines = RecordingHost::Lines;

constexpr int kUser = -1;
constexpr BestPathMode kAllPaths = BestPathMode::AllPaths;

inline std::string localized(const std::string& text) {
    return formatString(R"([{"language_id":1,"content":"%s"}])", text.c_str());
}

/// A point of interest named "Shop <id>", with an entrance at each of the letters. `extra` members end in a comma.
inline std::string poi(int id, const std::string& entrances, const std::string& extra = {}) {
    std::string nodeIds;
    for (const char letter : entrances) nodeIds += (nodeIds.empty() ? "" : ",") + std::to_string(letter);
    return formatString(R"({%s"id":%d,"map_id":1,"node_ids":[%s],"name":%s})", extra.c_str(), id, nodeIds.c_str(),
                        localized("Shop " + std::to_string(id)).c_str());
}

inline std::string pois(const Lines& records) {
    std::string list;
    for (const std::string& record : records) list += (list.empty() ? "" : ",") + record;
    return R"("pois":[)" + list + "]";
}

/// The engine between a recording host and a recording map view. Places are columns and rows of the drawings, which
/// are metres.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        engine.setMapSceneReference(view);
        engine.arrivalDestinationCallback = [this](const PathResult&) { trip_.emplace_back("arrival"); };
        engine.byPassDestinationCallback = [this](const PathResult&) { trip_.emplace_back("bypass"); };
        engine.rerouteCallback = [this] { trip_.emplace_back("reroute"); };
        engine.jumpToStaticMapCallback = [this](int id) { trip_.push_back(formatString("staticMap %d", id)); };
        engine.stepMessageUpdateCallback = [this](int step, const std::string& text, const std::string& subText,
                                                  const std::string& icon, float seconds, float metres, int type) {
            message = formatString("%d %s%s %s %gs %gm type %d", step, text.c_str(), subText.c_str(), icon.c_str(),
                                   seconds, metres, type);
        };
        engine.stepUpdateCallback = [this](int, int edgeId, int nextEdgeId, int turn, int metres, int targetFloor) {
            figures = {edgeId, nextEdgeId, Turn{turn}, metres, targetFloor};
        };
    }

    ~EngineFixture() override { resetNavigationEngine(); }

    static void load(const Venue& venue) { ASSERT_TRUE(DataManager::getInstance()->parseJson(venue.json())); }

    /// One fix, a second after the last.
    void fix(float column, float row = 0, int floor = 1, BeaconType type = BeaconType::Ordinary) {
        const Point place = Venue::at(column, row);
        clock.advance(1);
        engine.onIndoorLocationUpdate(type, {place.x, place.y, 0, floor});
    }

    /// Stands at a place for as long as a reroute takes at most.
    void linger(float column, float row = 0, int floor = 1) {
        for (int i = 0; i < 12; ++i) fix(column, row, floor);
    }

    // The letters of the first route that is found; empty without one.
    static std::string first(const CoreEngine::Routes& routes) { return routes.empty() ? "" : letters(routes[0]); }
    std::string toPoi(int id, BestPathMode mode = kAllPaths) {
        return first(engine.searchPathByPOI(kUser, id, 1, mode));
    }
    std::string toPlace(float column, float row = 0, float floor = 1) {
        const Point place = Venue::at(column, row);
        return first(engine.searchPathByLocation(kUser, place.x, place.y, floor, 1, kAllPaths));
    }

    void go() { engine.setMapMode(EngineMapMode::Navigation); }
    std::string route() const { return letters(engine.getPathResult()); }
    float remaining() const { return engine.getNavigationDistanceRemaining(); }
    NavigationStep step() const { return engine.getCurrentNavitaionStep(); }
    /// The arrivals, bypasses, reroutes and static-map jumps since the last take.
    Lines takeTrip() { return std::exchange(trip_, {}); }

    LogRecorder log;
    ManualClock clock;
    RecordingHost host;
    RefPtr<RecordingMapView> view = makeRef<RecordingMapView>();
    CoreEngine& engine = *CoreEngine::getInstance();
    std::string message;  ///< The last that the host got.
    StepFigures figures;

private:
    Lines trip_;
};

}  // namespace LUM::test
