/*
 * Keeps the host's services in one Plug slot for the whole engine.
 */
#include "navigation/HostServices.h"

#include "base/Plug.h"

namespace LUM {

HostServices& hostServices() {
    return Plug<HostServices>::get();
}

void setHostServices(HostServices* services) {
    Plug<HostServices>::set(services);
}

}  // namespace LUM
