#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "navigation/Modes.h"

namespace LUM {

/// Those who follow the map mode. While they are called they may add and remove listeners, and change the mode.
class MapModeListeners {
public:
    using Listener = std::function<void(EngineMapMode)>;

    /// `owner` is only compared.
    void add(const void* owner, Listener listener);
    void remove(const void* owner);
    void clear() { entries_.clear(); }

    /// Oldest first. Where a listener sets off another notification, those after it hear only of the newer mode.
    void notify(EngineMapMode mode);

private:
    struct Entry {
        const void* owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<const Entry>> entries_;
    unsigned notifications_ = 0;
};

}  // namespace LUM
