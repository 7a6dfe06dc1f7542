#pragma once

#include <new>
#include <utility>

namespace LUM {

/// Holds a process-wide object and never destroys it. The host's threads may still be calling into the library while
/// the process exits, so nothing that they reach may be torn down then.
///
///     static Immortal<Registry> instance;
///     return *instance;
template <typename T>
class Immortal {
public:
    Immortal() : object_(new (storage_) T) {}
    template <typename... Arguments>
    explicit Immortal(std::in_place_t, Arguments&&... arguments)
        : object_(new (storage_) T(std::forward<Arguments>(arguments)...)) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() const { return *object_; }
    T* get() const { return object_; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
    T* object_;
};

}  // namespace LUM
