#pragma once

#include <optional>

namespace LUM {

/// What the AR view asks of the host app. This class itself does nothing.
class ArHost {
public:
    virtual ~ArHost() = default;

    // The live camera image, which the host shows behind the surface.

    virtual void startRunningCamera() {}
    virtual void stopRunningCamera() {}
    /// Degrees; empty when the host cannot tell.
    virtual std::optional<float> getHorizontalViewAngle() { return std::nullopt; }

    // The prompt that asks the user to walk a few steps.

    /// From 0; 1 or more is far enough.
    virtual void updateCalibrationProgress(float /*progress*/) {}
    virtual void hideCalibrationPrompt() {}

    // The motion sensors.

    virtual void startUpdateDeviceMotion() {}
    virtual void stopUpdateDeviceMotion() {}
    /// Radians, anticlockwise.
    virtual float getYawAngle() { return 0; }
    virtual void getLinearAcceleration(double& x, double& y, double& z) { x = y = z = 0; }
};

/// The host that is plugged in, or a silent one.
ArHost& arHost();

/// Not owned; null unplugs.
void setArHost(ArHost* host);

}  // namespace LUM
