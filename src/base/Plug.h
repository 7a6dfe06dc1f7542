#pragma once

#include <atomic>

#include "base/Immortal.h"

namespace LUM {

/// Where a higher layer plugs in its implementation of a lower layer's interface. While nothing is plugged in, calls
/// go to a plain `Interface`, whose own methods do nothing. For any thread.
template <typename Interface>
class Plug {
public:
    static Interface& get() {
        static Immortal<Interface> silent;
        Interface* const implementation = plugged();
        return implementation ? *implementation : *silent;
    }

    /// Not owned; null unplugs.
    static void set(Interface* implementation) { plugged() = implementation; }

private:
    static std::atomic<Interface*>& plugged() {
        static std::atomic<Interface*> implementation{nullptr};
        return implementation;
    }
};

}  // namespace LUM
