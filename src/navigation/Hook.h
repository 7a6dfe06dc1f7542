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
    const void* owner_ = nullptr;
    std::shared_ptr<const Function> function_;
};

}  // namespace LUM
