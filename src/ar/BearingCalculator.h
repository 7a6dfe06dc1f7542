#pragma once

#include <vector>

#include "ar/WalkDetector.h"
#include "stage/scene/Node.h"

namespace LUM {

/// Finds where on the map the camera points. Indoors the compass is not to be trusted, so it learns the bearing of a
/// short straight walk from the user's positions, and then follows the device's yaw. Angles are degrees.
class BearingCalculator : public stage::Node {
public:
    enum class CalculationMode : int {
        TwoSteps = 0,       ///< From the first step to the next position that is far enough away.
        LeastSquares = 1,   ///< Along a line fitted to the steps, without their outliers.
        MeanOfWindows = 2,  ///< The mean of the bearings over each three steps in a row.
        FirstWindow = 3,    ///< The first of those bearings.
    };

    /// Stands for an angle that is not known.
    static constexpr float kUnknownAngle = 999;

    /// The calculator that somebody still holds, or else a new one.
    static RefPtr<BearingCalculator> getInstance();

    /// The host's motion sensors run from `init` until the calculator is gone.
    bool init() override;
    ~BearingCalculator() override;
    void initDeviceMotion();

    void setCalculationMode(CalculationMode mode) { mode_ = mode; }
    void setContentHeight(float height) { contentHeight_ = height; }

    /// A calibration rests while its scene is not running.
    void startCalibration();
    void stopCalibration();

    /// Clockwise from the map's up, and not wrapped. Until a bearing is found it is the compass heading.
    float getBearing() const;
    int getBearingRecordCount() const { return static_cast<int>(bearings_.size()); }
    /// Metres from the first step to the last.
    float getTotalDistance() const;
    /// Whether the user counts as walking.
    bool isValidPos() const { return walk_.isMoving(); }

    // The passes of a calibration: read the sensors, judge whether the user walks, follow the position.

    void updateMotion(float seconds);
    void updateUserMotion(float /*seconds*/) { walk_.check(verticalAcceleration_); }
    void update(float seconds) override;

    /// Records a step and reports the progress.
    void addSteps(stage::Vec2 point);
    /// Drops the step that lies farthest above or below the line; of equals, the first.
    void removeMaxErrorCoord(double slope, double intercept);
    void clearSteps();
    /// Records a bearing and reports how many there are.
    void addCalibrationCount(float bearing);

protected:
    void onEnter() override;
    void onExit() override { unschedulePasses(); }

private:
    void unschedulePasses();

    void stepForTwoSteps(stage::Vec2 point);
    void stepForLeastSquares(stage::Vec2 point);
    void stepForWindows(stage::Vec2 point);
    bool hasStepsToFit() const;
    void fitSteps();
    void closeWindow();
    float meanBearing() const;

    float metresFromLastStep(stage::Vec2 point) const;
    /// The short way round; 0 while either yaw is unknown.
    float turnSince(float earlierYaw) const;
    bool hasTurned() const;
    void logYaws() const;

    /// Not owned: the destructor resets it.
    static inline BearingCalculator* s_sharedBearingCalculator = nullptr;

    CalculationMode mode_ = CalculationMode::LeastSquares;
    float contentHeight_ = 0;
    bool calibrating_ = false;

    WalkDetector walk_;
    double verticalAcceleration_ = 0;

    // Whole degrees, anticlockwise.
    float yaw_ = kUnknownAngle;
    float lastYaw_ = kUnknownAngle;        ///< What a turn is measured from.
    float yawBeforeTurn_ = kUnknownAngle;  ///< What the bearings belong to.

    stage::Vec2 lastPosition_{0};
    std::vector<stage::Vec2> steps_;
    std::vector<float> bearings_;  ///< Oldest first.
    bool stepsAreFitted_ = false;

    // For the windows.
    int stepCount_ = 0;
    bool turned_ = false;  ///< The bearings do not allow for the last turn yet.
};

}  // namespace LUM
