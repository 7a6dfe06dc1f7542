#pragma once

#include "base/RefPtr.h"
#include "navigation/MapView.h"

namespace LUM {

/// Shared ownership of a map view. Call through a copy: the call may unregister the view.
class MapViewRef {
public:
    MapViewRef() = default;
    explicit MapViewRef(MapView* view) : view_(view), owner_(view ? &view->asRef() : nullptr) {}

    MapView* get() const { return view_; }
    MapView* operator->() const { return view_; }
    explicit operator bool() const { return view_ != nullptr; }

private:
    MapView* view_ = nullptr;
    RefPtr<Ref> owner_;  ///< Last, so that a view that is replaced already sees its successor as it goes.
};

}  // namespace LUM
