/*
 * Holds the single bridge, created on first use, and the clearing of callbacks.
 */
#include "legacy/SPLocationManagerBridge.h"

namespace LUM {

SPLocationManagerBridge* SPLocationManagerBridge::getInstance() {
    static Immortal<SPLocationManagerBridge> instance;
    return instance.get();
}

// Has to name every hook, or a listener's callback could outlive it.
void SPLocationManagerBridge::clearCallbacksOf(const void* owner) {
    gpsLocation_.clearIfOwnedBy(owner);
    compass_.clearIfOwnedBy(owner);
    location_.clearIfOwnedBy(owner);
    transmissions_.clearIfOwnedBy(owner);
    proximityEnter_.clearIfOwnedBy(owner);
    proximityExit_.clearIfOwnedBy(owner);
}

}  // namespace LUM
