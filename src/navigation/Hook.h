#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace LUM {

/// A callback that may be empty. Calling an empty one does nothing, and the callee may replace or empty the hook.
template <typename... Arguments>
class Hook {
public:
    using Function = std::function<void(Arguments...)>;

    Hook() = default;
    /// A copy calls a copy of the function, so that two hooks never share the state of one.
    Hook(const Hook& other) : owner_(other.owner_), function_(copyOf(other.function_)) {}
    Hook& operator=(const Hook& other) {
        if (this != &other) {
            owner_ = other.owner_;
            function_ = copyOf(other.function_);
        }
        return *this;
    }
    Hook(Hook&&) noexcept = default;
    Hook& operator=(Hook&&) noexcept = default;
    ~Hook() = default;

    Hook& operator=(Function function) {
        set(nullptr, std::move(function));
        return *this;
    }

    /// For a hook that a newer object takes over from an older one. `owner` is only compared.
    void set(const void* owner, Function function) {
        owner_ = owner;
        function_ = function ? std::make_shared<const Function>(std::move(function)) : nullptr;
    }

    /// Empties the hook unless someone else has set it since.
    void clearIfOwnedBy(const void* owner) {
        if (owner_ == owner) *this = nullptr;
    }

    explicit operator bool() const { return function_ != nullptr; }

    void operator()(Arguments... arguments) const {
        if (const auto running = function_) (*running)(arguments...);
    }

private:
    static std::shared_ptr<const Function> copyOf(const std::shared_ptr<const Function>& function) {
        return function ? std::make_shared<const Function>(*function) : nullptr;
    }

    const void* owner_ = nullptr;
    std::shared_ptr<const Function> function_;
};

}  // namespace LUM
