#pragma once

#include <functional>

#include "stage/scene/Node.h"

namespace stage {

/// Hears that a control was used.
using Callback = std::function<void(Node* sender)>;

/// Calls a control's callback, if it has one. The callback may replace itself or remove the control.
template <typename Function, typename... Arguments>
void notify(const Function& callback, Node& sender, Arguments... arguments) {
    if (!callback) return;
    const RefPtr<Node> kept = &sender;
    Function{callback}(&sender, arguments...);
}

}  // namespace stage
