/*
 * Reads and writes one shared Plug slot that holds the host.
 */
#include "mapview/MapHost.h"

#include "base/Plug.h"

namespace LUM {

MapHost& mapHost() {
    return Plug<MapHost>::get();
}

void setMapHost(MapHost* host) {
    Plug<MapHost>::set(host);
}

}  // namespace LUM
