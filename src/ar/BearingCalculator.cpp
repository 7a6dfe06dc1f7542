/*
 * Finds the user's heading by comparing walked positions with the device's yaw. updateMotion
 * stores the yaw, and update feeds changed positions to the step method of the chosen mode, which
 * collects steps_ until they yield a bearing for bearings_ and a report to ArSession. getBearing
 * corrects the stored bearing by the turn since yawBeforeTurn_, so it stays current between steps.
 * Until there is a bearing, the compass answers. Steps from before a turn are dropped, since they
 * do not form one line with those after it.
 */
#include "ar/BearingCalculator.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include <glm/trigonometric.hpp>

#include "ar/ArHost.h"
#include "ar/ArSession.h"
#include "ar/MeasurementHelper.h"
#include "base/Log.h"
#include "base/Text.h"
#include "mapview/camera/Angles.h"
#include "navigation/CoreEngine.h"
#include "navigation/HostServices.h"

namespace LUM {
namespace {

using stage::Vec2;

constexpr const char* kSensorTimer = "updateMotion";
constexpr const char* kWalkTimer = "updateUserMotion";
constexpr float kWalkCheckSeconds = 2;

/// How far apart two positions must be to give a bearing.
constexpr float kBaselineMetres = 5;
constexpr float kShortestStepMetres = 1;
constexpr float kLargestSwayDegrees = 20;

constexpr std::size_t kFewestStepsToFit = 3;
// Squares of the correlation coefficient. Between the two, dropping outliers may still save the fit.
constexpr double kGoodFit = 0.85F;
constexpr double kHopelessFit = 0.5;

constexpr std::size_t kStepsInWindow = 3;
/// With fewer bearings, the compass has a say in their mean.
constexpr std::size_t kBearingsToOutvoteCompass = 4;

constexpr const char* kStepsClearedLine = "_________steps_clear_________";

void tellHost(const std::string& line) {
    hostServices().debugLog(line);
}

}  // namespace

// Life

RefPtr<BearingCalculator> BearingCalculator::getInstance() {
    // The local reference keeps a new instance alive until the caller takes it over. The
    // destructor empties the shared pointer, so a call after the last owner has let go makes a new
    // instance.
    RefPtr<BearingCalculator> shared = s_sharedBearingCalculator;
    if (!shared) {
        tellHost("_________create_bearing_calculator_________");
        shared = stage::create<BearingCalculator>();
        s_sharedBearingCalculator = shared.get();
    }
    tellHost("_________get_instance_________");
    return shared;
}

bool BearingCalculator::init() {
    initDeviceMotion();
    return true;
}

BearingCalculator::~BearingCalculator() {
    if (s_sharedBearingCalculator == this) s_sharedBearingCalculator = nullptr;
    arHost().stopUpdateDeviceMotion();
}

void BearingCalculator::initDeviceMotion() {
    arHost().startUpdateDeviceMotion();
}

void BearingCalculator::startCalibration() {
    calibrating_ = true;
    // Only the walk detection starts afresh. Steps and bearings found so far stay, also when
    // onEnter calls this to resume the timers.
    walk_.restart();
    scheduleUpdate();
    schedule(kSensorTimer, 0, [this](float seconds) { updateMotion(seconds); });
    schedule(kWalkTimer, kWalkCheckSeconds, [this](float seconds) { updateUserMotion(seconds); });
}

void BearingCalculator::stopCalibration() {
    calibrating_ = false;
    unschedulePasses();
}

void BearingCalculator::onEnter() {
    if (calibrating_) startCalibration();
}

void BearingCalculator::unschedulePasses() {
    unscheduleUpdate();
    unschedule(kSensorTimer);
    unschedule(kWalkTimer);
}

// The passes

void BearingCalculator::updateMotion(float /*seconds*/) {
    const float yaw = std::round(glm::degrees(arHost().getYawAngle()));
    // A yaw that is not finite leaves the last one in place, so no turn is computed from NaN.
    if (std::isfinite(yaw)) yaw_ = yaw;
    double x = 0;
    double y = 0;
    arHost().getLinearAcceleration(x, y, verticalAcceleration_);
}

void BearingCalculator::update(float /*seconds*/) {
    const SPLocation location = coreEngine().getCurrentLocation();
    // A position that arrives too early is not stored as the last one, so it can still count as
    // new once yaw and floor are known.
    if (yaw_ == kUnknownAngle || location.floor == kNoFloor) return;
    const Vec2 point = MeasurementHelper::convertPointToMapCoordinate({location.x, location.y}, contentHeight_);
    if (MeasurementHelper::distanceBetweenPositions(std::exchange(lastPosition_, point), point) == 0) return;

    if (!steps_.empty()) {
        tellHost(formatString("steps size : %zu, total distance : %f", steps_.size(), getTotalDistance()));
    }
    switch (mode_) {
        case CalculationMode::TwoSteps: return stepForTwoSteps(point);
        case CalculationMode::LeastSquares: return stepForLeastSquares(point);
        case CalculationMode::MeanOfWindows:
        case CalculationMode::FirstWindow: return stepForWindows(point);
    }
}

// Two steps

void BearingCalculator::stepForTwoSteps(Vec2 point) {
    if (steps_.size() == 2) return;
    if (steps_.empty()) {
        steps_.push_back(point);
        // In this mode lastYaw_ stays at the first step's yaw, so slow turning adds up: 21 degrees
        // in all drop the step, and the next new position starts over.
        lastYaw_ = yawBeforeTurn_ = yaw_;
    } else if (hasTurned()) {
        clearSteps();
    } else if (metresFromLastStep(point) >= kBaselineMetres) {
        steps_.push_back(point);
        const float bearing = MeasurementHelper::bearingBetweenPositions(steps_.front(), point);
        logDebug("bearing calculated: %f", bearing);
        addCalibrationCount(bearing);
    }
}

// Least squares

void BearingCalculator::stepForLeastSquares(Vec2 point) {
    // Both checks are needed: fitSteps may drop the first or last step as an outlier and so bring
    // the distance below 5 metres. Without stepsAreFitted_, a finished fit would then go on
    // collecting.
    if (stepsAreFitted_ || hasStepsToFit()) return;
    if (steps_.empty()) {
        addSteps(point);
        yawBeforeTurn_ = yaw_;
    } else if (hasTurned()) {
        tellHost(kStepsClearedLine);
        tellHost(
            formatString("currentYaw : %f, lastYaw : %f, diff : %f", yaw_, lastYaw_, std::abs(turnSince(lastYaw_))));
        clearSteps();
    } else if (walk_.isMoving() && metresFromLastStep(point) >= kShortestStepMetres) {
        addSteps(point);
        if (hasStepsToFit()) fitSteps();
    }
}

bool BearingCalculator::hasStepsToFit() const {
    return steps_.size() >= kFewestStepsToFit && getTotalDistance() >= kBaselineMetres;
}

void BearingCalculator::addSteps(Vec2 point) {
    steps_.push_back(point);
    tellHost("_________addSteps_________");
    tellHost(formatString("%zu - pos x : %f, pos y : %f", steps_.size(), point.x, point.y));
    // The yaw moves on with each step, so here hasTurned compares with the latest step only, and a
    // gentle curve of 15 degrees a step passes.
    lastYaw_ = yaw_;
    // Measured straight from the first step to the last: 2.5 metres give 0.5, and walking back
    // lowers it again.
    const float progress = getTotalDistance() / kBaselineMetres;
    tellHost(formatString("progress : %f", progress));
    ArSession::calibrationProcessDidUpdate(progress);
}

void BearingCalculator::fitSteps() {
    double slope = 0;
    double intercept = 0;
    double rSquared = 0;
    const auto reportFit = [&] { tellHost(formatString("sumsq : %f, size : %zu", rSquared, steps_.size())); };
    const auto fit = [&] {
        std::vector<double> xs;
        std::vector<double> ys;
        for (const Vec2 step : steps_) {
            xs.push_back(step.x);
            ys.push_back(step.y);
        }
        const float bearing =
            MeasurementHelper::bearingByApplyingLLS(xs, ys, static_cast<int>(xs.size()), slope, intercept, rSquared);
        reportFit();
        return bearing;
    };

    float bearing = fit();
    // Four steps with an rSquared of 0.7 lose their worst one and are fitted again. A new value of
    // 0.9 is accepted; 0.8 is not, because three steps are the fewest and the loop ends there. NaN
    // fails each comparison, so it clears the steps too.
    while (rSquared > kHopelessFit && rSquared <= kGoodFit && steps_.size() > kFewestStepsToFit) {
        removeMaxErrorCoord(slope, intercept);
        bearing = fit();
    }

    if (rSquared > kGoodFit) {
        tellHost(formatString("bearing : %f", bearing));
        logDebug("bearing calculated: %f", bearing);
        stepsAreFitted_ = true;
        addCalibrationCount(bearing);
    } else {
        tellHost(kStepsClearedLine);
        reportFit();
        clearSteps();
    }
}

void BearingCalculator::removeMaxErrorCoord(double slope, double intercept) {
    tellHost("_______removeMaxErrorCoord________");
    if (steps_.empty()) return;

    std::size_t worst = 0;
    double largest = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // The error is measured along y: with slope 2 and intercept 1, the step (3, 10) is fitted
        // at 7 and is off by 3. Of equal errors the earliest step goes, and if all are 0, the
        // first.
        const double fitted = steps_[i].x * slope + intercept;
        const double residual = std::abs(steps_[i].y - fitted);
        tellHost(formatString("y : %f, calY : %f, diff : %f", steps_[i].y, fitted, residual));
        if (residual > largest) {
            tellHost(formatString("diff : %f, max : %f", residual, largest));
            largest = residual;
            worst = i;
        }
        tellHost(formatString("current index : %zu", worst));
    }

    for (const Vec2 step : steps_) tellHost(formatString("y coord : %f", step.y));
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(worst));
    for (const Vec2 step : steps_) tellHost(formatString("after erase - y coord : %f", step.y));
}

// Windows

void BearingCalculator::stepForWindows(Vec2 point) {
    const bool isFirst = steps_.empty();
    // The first point opens the window at once; later ones count only from 5 metres on.
    // closeWindow leaves two of its three steps, so on a straight walk each further step gives
    // another bearing.
    if (!isFirst && metresFromLastStep(point) < kBaselineMetres) return;
    steps_.push_back(point);
    ++stepCount_;
    if (isFirst) {
        lastYaw_ = yawBeforeTurn_ = yaw_;
        logDebug("*** first step taken 1(%f, %f)", point.x, point.y);
    } else {
        logDebug("*** step taken: %d(%f, %f)", stepCount_, point.x, point.y);
    }
    logYaws();

    if (hasTurned()) {
        // Several turns before the next full window count as one: only the first stores the yaw
        // from before it, so closeWindow sees the whole change of direction.
        if (!std::exchange(turned_, true)) yawBeforeTurn_ = lastYaw_;
        steps_ = {point};
        logDebug("*** steps reset, only last step remains");
        lastYaw_ = yaw_;
    } else if (steps_.size() == kStepsInWindow) {
        closeWindow();
    }
}

void BearingCalculator::closeWindow() {
    const float bearing = MeasurementHelper::bearingBetweenPositions(steps_.front(), steps_.back());
    addCalibrationCount(bearing);
    logDebug("*** adding angle: %f", bearing);

    if (std::exchange(turned_, false)) {
        // The older bearings are turned to the new direction, so later turns count from the yaw of now.
        const float offset = turnSince(yawBeforeTurn_);
        yawBeforeTurn_ = yaw_;
        // From a yaw of 10 to one of 100 the offset is 90, and an older bearing of 120 becomes 30.
        // The newest was walked after the turn and is left out.
        for (std::size_t i = 0; i + 1 < bearings_.size(); ++i) {
            bearings_[i] = withoutWholeTurns(bearings_[i] - offset);
        }
        if (bearings_.size() == 2) {
            logDebug("*** turning yaw offset: %f", offset);
            logDebug("*** after offset: %f", bearings_.front());
            logDebug("*** new bearing: %f", bearings_.back());
        }
    }
    steps_.erase(steps_.begin());
    logDebug("*** first step was trimmed");
}

void BearingCalculator::logYaws() const {
    logDebug("*** current yaw: %f", yaw_);
    logDebug("*** last yaw: %f", lastYaw_);
    logDebug("*** yawn before turn: %f", yawBeforeTurn_);
    logDebug("******************************");
}

// The heading

float BearingCalculator::getBearing() const {
    if (mode_ < CalculationMode::TwoSteps || mode_ > CalculationMode::FirstWindow) return 0;
    if (bearings_.empty()) return coreEngine().getCompassData();
    const float walked = mode_ == CalculationMode::MeanOfWindows ? meanBearing() : bearings_.front();
    // With a bearing of 120 and a yawBeforeTurn_ of 10, a yaw of 40 now gives 120 - 30 = 90, as
    // yaw and bearing grow in opposite directions.
    return walked - turnSince(yawBeforeTurn_);
}

float BearingCalculator::meanBearing() const {
    // Unit vectors are summed because angles wrap: 350 and 10 give 0, where a plain mean would
    // give 180.
    Vec2 sum{0};
    const auto add = [&sum](float degrees) {
        sum += Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    for (const float bearing : bearings_) add(bearing);
    // The compass is one voice beside at most three bearings. The turn is added here because
    // getBearing takes it off again, which leaves the compass's present reading in the mean.
    if (bearings_.size() < kBearingsToOutvoteCompass) add(coreEngine().getCompassData() + turnSince(yawBeforeTurn_));
    return glm::degrees(std::atan2(sum.y, sum.x));
}

void BearingCalculator::addCalibrationCount(float bearing) {
    bearings_.push_back(bearing);
    ArSession::didCalibrateBearing(getBearingRecordCount());
}

// Steps and turns

void BearingCalculator::clearSteps() {
    steps_.clear();
    stepsAreFitted_ = false;
}

float BearingCalculator::getTotalDistance() const {
    return steps_.empty() ? 0 : metresFromLastStep(steps_.front());
}

float BearingCalculator::metresFromLastStep(Vec2 point) const {
    // Needs at least one step, as back() of an empty container is undefined; the callers check
    // steps_ first.
    return MeasurementHelper::distanceBetweenPositions(steps_.back(), point);
}

float BearingCalculator::turnSince(float earlierYaw) const {
    // From 170 to -170 the turn is 20 and not -340. An unknown yaw counts as no turn.
    return yaw_ == kUnknownAngle || earlierYaw == kUnknownAngle ? 0 : shortWayRound(yaw_ - earlierYaw);
}

bool BearingCalculator::hasTurned() const {
    return std::abs(turnSince(lastYaw_)) > kLargestSwayDegrees;
}

}  // namespace LUM
