#pragma once

#include <ctime>

namespace LUM {

/// Tells from the device's vertical acceleration whether the user walks. Indoor positions drift even while nobody does.
class WalkDetector {
public:
    /// The next check measures from now.
    void restart();
    /// Judges the time since the last check.
    void check(double verticalAcceleration);
    bool isMoving() const { return moving_; }

private:
    std::time_t lastCheck_ = 0;
    double lastAcceleration_ = 0;
    double speed_ = 0;
    bool moving_ = false;
};

}  // namespace LUM
