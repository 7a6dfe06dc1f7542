/*
 * Reads and replaces the plugged-in AR host through one shared `Plug<ArHost>`.
 */
#include "ar/ArHost.h"

#include "base/Plug.h"

namespace LUM {

ArHost& arHost() {
    return Plug<ArHost>::get();
}

void setArHost(ArHost* host) {
    Plug<ArHost>::set(host);
}

}  // namespace LUM
