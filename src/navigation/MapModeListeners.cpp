/*
 * Notifies from a snapshot, so that listeners may change the list meanwhile.
 */
#include "navigation/MapModeListeners.h"

#include <utility>

#include "base/Containers.h"

namespace LUM {

void MapModeListeners::add(const void* owner, Listener listener) {
    if (listener) entries_.push_back(std::make_shared<const Entry>(Entry{owner, std::move(listener)}));
}

void MapModeListeners::remove(const void* owner) {
    eraseIf(entries_, [owner](const auto& entry) { return entry->owner == owner; });
}

void MapModeListeners::notify(EngineMapMode mode) {
    const unsigned notification = ++notifications_;
    // Sharing the entries keeps a listener alive while it removes itself.
    const auto entries = entries_;
    for (const auto& entry : entries) {
        // A nested notification has raised the counter, so the older mode stops here.
        if (notification != notifications_) return;
        if (contains(entries_, entry)) entry->listener(mode);
    }
}

}  // namespace LUM
