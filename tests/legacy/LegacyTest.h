/*
 * Gives the legacy tests a scene, a simulated phone and a trace. The constructor hooks callbacks
 * of the scene so that each adds a word to the trace, and vibration adds one as well; a test acts
 * and then compares takeTrace with the words it expects, in order. The usual order is loadSample,
 * start, then input through the phone or the positioning bridge. node, floor and poi need a
 * started scene, and the latter two a venue as well.
 */
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "legacy/Map2DScene.h"
#include "legacy/SPLocationManagerBridge.h"
#include "stage/Device.h"
#include "stage/services/Files.h"
#include "support/LogRecorder.h"
#include "support/SampleVenue.h"
#include "support/view/Phone.h"

namespace LUM::test {

using Mode = MapMode;
using stage::TouchPhase;
using stage::Vec2;

// A NaN coordinate never matches, since the comparison with 0.1 is then false.
MATCHER_P(IsAt, point, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, point) < 0.1F;
}

/// A scene that is not started yet, with callbacks and a vibrator that write a trace.
class LegacyTest : public testing::Test, private stage::Device {
protected:
    static constexpr Vec2 kCentre{180, 320};
    // These are map ids and not indices: id 1 is the floor at index 0.
    static constexpr int kGround = 1;
    static constexpr int kLevel1 = 2;

    LegacyTest() {
        stage::plugInDevice(this);
        scene->setFloorSwitchCallback([this](int index) { note("floor", index); });
        scene->setMapModeChangedCallback([this](Mode mode) { note("mode", static_cast<int>(mode)); });
        scene->setSelectedPointOfInterestRegionCallback([this](PointOfInterest* p) { note("region", p->poiId()); });
        scene->setSelectedPointOfInterestPinCallback([this](PointOfInterest* p) { note("pin", p->poiId()); });
        scene->setDiselectPointOfInterestCallback(noting("deselect"));
        scene->setArrivalDestinationCallback(noting("arrival"));
        scene->setRerouteCallback(noting("reroute"));
        scene->setProximityEnterRegionCallback(noting("enter"));
        scene->setProximityExitRegionCallback(noting("exit"));
        scene->setDismissProximityCallback(noting("dismiss"));
    }
    ~LegacyTest() override {
        // The device is a pointer to this object, so it is unplugged before the object goes. The
        // scene is taken off the phone first, while the device is still there.
        phone.show();
        stage::plugInDevice(nullptr);
    }

    void loadSample() {
        phone.loadSampleVenue();
        stage::files().addSearchPath(SampleVenue::legacyFolder());
        for (const Data::Map& floor : venueData().maps()) {
            // The floor images are looked up by name in the writable folder. copy throws if the
            // file is already there, so one folder can take the sample only once.
            const std::string file = floor.name + ".png";
            std::filesystem::copy(SampleVenue::legacyFolder() / file, stage::files().getWritablePath() + file);
        }
    }
    void start(float scale = 1.5F) {
        scene->setMapScale(scale);
        scene->start();
        phone.show(scene);
    }
    void startOnSample(float scale = 1.5F) {
        loadSample();
        start(scale);
    }
    /// Lets go of the scene, and has the director do so too.
    void destroyScene() {
        // The director holds a reference of its own until another scene takes over, which the
        // advance by zero seconds lets it do.
        scene = nullptr;
        stage::director().runScene(stage::Scene::create());
        stage::director().advance(0);
    }

    MapControlNode& node() const { return *scene->getMapNode(); }
    legacy::FloorView& floor() const { return *node().getFloor(); }
    PointOfInterest& poi(int id) const {
        const auto* found = findFirst(floor().pois().points(), [id](const auto& p) { return p->poiId() == id; });
        if (!found) throw std::out_of_range("No such point on this floor");
        return **found;
    }

    /// Where a point of the floor plan is drawn.
    Vec2 onScreen(Point place) const { return floor().convertToWorldSpace(floor().plan().toNode(place)); }
    /// From 0 to 360.
    float drawnRotation() const { return std::fmod(floor().getParent()->getRotation() + 3600.01F, 360.0F) - 0.01F; }
    void lookAt(Point place) {
        node().moveMapCoordToScreenPosition(floor().plan().toNode(place), kCentre, 0, false);
        phone.frame();
    }

    static void fix(Point place, int mapId = kGround) {
        positioningBridge().onDidLocationUpdated(SPLocationManagerBridge::kFix, {place.x, place.y, 0, mapId});
    }
    static void enterRegion(int identity) { positioningBridge().onInZone({{{}, kGround, identity}, "Offer"}); }

    void note(const std::string& word) { trace_ += trace_.empty() ? word : " " + word; }
    void note(const std::string& word, int number) { note(word + std::to_string(number)); }
    // Takes any arguments and ignores them, so one type serves callbacks of different signatures.
    // It keeps a bare pointer, so the test must outlive it.
    struct Noting {
        LegacyTest* test;
        std::string word;
        template <typename... Arguments>
        void operator()(Arguments&&...) const {
            test->note(word);
        }
    };
    /// A callback of any signature that notes the word.
    Noting noting(const std::string& word) { return {this, word}; }
    /// The words noted since the last call.
    std::string takeTrace() { return std::exchange(trace_, {}); }

    // Members are made in this order and destroyed in reverse, so the log is there before the
    // phone and the scene are made.
    LogRecorder log;
    Phone phone;
    RefPtr<Map2DScene> scene = Map2DScene::create();

private:
    // Cut to whole seconds: a buzz of 1.5 would read "buzz1".
    void vibrate(float seconds) override { note("buzz", static_cast<int>(seconds)); }

    std::string trace_;
};

}  // namespace LUM::test
