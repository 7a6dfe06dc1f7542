/*
 * Keeps weak references to observers by name, so dropping the subscription is all it takes to
 * unsubscribe.
 */
#include "base/Notifications.h"

#include <map>
#include <utility>
#include <vector>

#include "base/Containers.h"
#include "base/Immortal.h"

namespace LUM::Notifications {
namespace {

using Observers = std::vector<std::weak_ptr<const Observer>>;

Observers& observersOf(const std::string& name) {
    static Immortal<std::map<std::string, Observers>> byName;
    return (*byName)[name];
}

}  // namespace

Subscription observe(const std::string& name, Observer observer) {
    Observers& observers = observersOf(name);
    // Expired entries are cleared here, which keeps the list from growing with every past
    // subscriber.
    eraseIf(observers, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<const Observer>(std::move(observer));
    observers.push_back(subscription);
    return subscription;
}

void post(const std::string& name) {
    // A copy, since an observer that subscribes meanwhile may reallocate the original list.
    const Observers snapshot = observersOf(name);
    for (const auto& entry : snapshot) {
        // The lock keeps an observer alive through its own call, even if it drops its subscription
        // there.
        if (const Subscription observer = entry.lock()) (*observer)();
    }
}

}  // namespace LUM::Notifications
