#pragma once

#include <utility>

#include "base/RefPtr.h"

namespace stage {

using LUM::makeRef;
using LUM::Ref;
using LUM::RefPtr;

/// Makes a node in two phases. A constructor only stores values; `init` runs once the node has an owner, so it may
/// hand `this` out and call virtual functions. Null when `init` fails.
template <typename T, typename... Arguments>
RefPtr<T> create(Arguments&&... arguments) {
    RefPtr<T> node = makeRef<T>(std::forward<Arguments>(arguments)...);
    return node->init() ? node : nullptr;
}

}  // namespace stage
