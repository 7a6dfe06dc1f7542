/*
 * Both functions go through one `Plug`, which holds the current device.
 */
#include "stage/Device.h"

#include "base/Plug.h"

namespace stage {

Device& device() {
    return LUM::Plug<Device>::get();
}

void plugInDevice(Device* device) {
    LUM::Plug<Device>::set(device);
}

}  // namespace stage
