#pragma once

namespace stage {

/// What the stage's users ask of the device. This one does nothing; the host plugs in one that does.
class Device {
public:
    virtual ~Device() = default;

    virtual void vibrate(float /*seconds*/) {}
    virtual void setAccelerometerEnabled(bool /*enabled*/) {}
    virtual void setFrameInterval(float /*seconds*/) {}
};

Device& device();

/// The device must outlive its use. Null unplugs it.
void plugInDevice(Device* device);

}  // namespace stage
