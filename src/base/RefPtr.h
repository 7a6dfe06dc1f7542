#pragma once

#include <type_traits>
#include <utility>

#include "base/Ref.h"

namespace LUM {

/// Shared ownership of a `Ref`.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->Ref::retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename Derived, typename = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) object_->Ref::release();
    }

    /// The old object goes last, so its destructor already sees the new one here.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// Lends the object. A temporary cannot: it may be the only owner.
    operator T*() const& { return object_; }
    operator T*() const&& = delete;

private:
    T* object_ = nullptr;
};

template <typename T, typename... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    return RefPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace LUM
