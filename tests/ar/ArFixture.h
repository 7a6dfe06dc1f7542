/*
 * Gives the AR tests a common setting: an engine with a plain venue, recorders for log and host, a
 * manual clock, a phone, and fake sensors that note what has been switched on. A test steers the
 * readings through the fields of `sensors` and reports positions with `standAt`. The fakes are
 * plugged in before the test body runs and unplugged when the fixture goes.
 */
#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>

#include "ar/ArHost.h"
#include "data/DataManager.h"
#include "navigation/CoreEngine.h"
#include "stage/Device.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/Venue.h"
#include "support/view/HostTexts.h"
#include "support/view/Phone.h"

namespace LUM::test {

/// The camera and the sensors, for as long as it lives.
struct FakeSensors : ArHost, stage::Device {
    FakeSensors() {
        setArHost(this);
        stage::plugInDevice(this);
    }
    // Both registrations are bare pointers to this object, so they must not outlast it.
    ~FakeSensors() override {
        setArHost(nullptr);
        stage::plugInDevice(nullptr);
    }

    void startRunningCamera() override { cameraRuns = true; }
    void stopRunningCamera() override { cameraRuns = false; }
    std::optional<float> getHorizontalViewAngle() override { return viewAngle; }
    void updateCalibrationProgress(float value) override { progress.push_back(value); }
    void hideCalibrationPrompt() override { promptIsHidden = true; }
    void startUpdateDeviceMotion() override { motionRuns = true; }
    void stopUpdateDeviceMotion() override { motionRuns = false; }
    float getYawAngle() override { return glm::radians(yawDegrees); }
    void getLinearAcceleration(double& x, double& y, double& z) override {
        x = y = 0;
        z = verticalAcceleration;
    }
    void setAccelerometerEnabled(bool enabled) override { accelerometerRuns = enabled; }

    std::optional<float> viewAngle = 60;
    float yawDegrees = 0;
    // Enough to count as walking in the calibration tests, where 0.1 counts as standing.
    double verticalAcceleration = 3;

    bool cameraRuns = false;
    bool motionRuns = false;
    bool accelerometerRuns = false;
    bool promptIsHidden = false;
    std::vector<float> progress;
};

class ArFixture : public testing::Test {
protected:
    // The engine outlives each test, so a test starts without the venue and the calibration of the one before.
    ArFixture() {
        useRealHostTexts();
        venueData().parseJson(Venue{}.json());
        engine.setCalibrationFinished(false);
    }
    // The engine lives on, so it must let go of this test's map scene.
    ~ArFixture() override { engine.setMapSceneReference(nullptr); }

    void standAt(Point p, int floor = 1, BeaconType type = BeaconType::Ordinary) {
        engine.onIndoorLocationUpdate(type, {p.x, p.y, 0, floor});
    }

    /// Makes it the engine's route too.
    PathResult routeBetween(char from, char to) {
        // Called for its effect: it makes the best candidate the engine's result, which
        // `getPathResult` then reads.
        engine.getBestResult(engine.getAllResultPathFromNode(from, {to}, 1, BestPathMode::AllPaths));
        return engine.getPathResult();
    }

    CoreEngine& engine = coreEngine();
    ManualClock clock;
    LogRecorder log;
    RecordingHost host;
    FakeSensors sensors;
    Phone phone;
};

MATCHER_P2(IsAt, x, y, "") {
    // The tolerance of 0.05 absorbs the rounding in computed positions.
    return glm::distance(arg, stage::Vec2(x, y)) < 0.05F;
}

}  // namespace LUM::test
