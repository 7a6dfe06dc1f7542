#pragma once

#include <functional>
#include <memory>
#include <string>

/// Named broadcasts between layers that do not know each other. For the rendering thread only.
namespace LUM::Notifications {

using Observer = std::function<void()>;

/// The observer is called for as long as this is kept.
using Subscription = std::shared_ptr<const Observer>;

[[nodiscard]] Subscription observe(const std::string& name, Observer observer);

/// Calls the observers of `name`, oldest first. They may subscribe, unsubscribe and post meanwhile; one that
/// subscribes during a post hears the next.
void post(const std::string& name);

}  // namespace LUM::Notifications
