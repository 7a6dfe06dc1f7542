#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "base/Ref.h"

namespace LUM {

/// What the navigation engine asks of the map scene. Positions are in floor-plan units.
class MapView {
public:
    static constexpr float kVibrationSeconds = 1;
    static constexpr float kSecondsBetweenVibrations = 1;

    /// The object whose life the view shares. The engine holds it for as long as the view is registered.
    virtual Ref& asRef() = 0;

    // Camera and floors
    virtual int getCurrentFloorId() const = 0;
    /// At once, and keeping the pivot, the position and the rotation.
    virtual void setScaleAndTilt(float scale, float tiltDegrees) = 0;
    /// Rebuilds the floor menu, with the floors of the current route or with all.
    virtual void configCustomFloorControl(bool routeFloorsOnly) = 0;

    // The user's marker
    virtual void onCompassUpdate(float headingDegrees) = 0;
    virtual void setAccuracyImage(int accuracy) = 0;

    // The route
    virtual void clearSearchResult() = 0;
    virtual void setDestPosition(const glm::vec2& position) = 0;
    virtual void setPreviewAndGoButtonEnable(bool enable) = 0;
    virtual void onStepMessageChange() = 0;
    virtual void onArrivedDestination() = 0;
    virtual void onBypassDestination() = 0;
    /// Plays `count` vibrations on the scene's clock; they start `kSecondsBetweenVibrations` apart.
    virtual void playVibrations(int count) = 0;

    // Points of interest and gift boxes
    /// False when the point has no banner on the floor that is shown.
    virtual bool showPOIPush(int poiId) = 0;
    virtual void hidePOIPush(int poiId) = 0;
    virtual void reloadAllGiftBox() = 0;
    virtual void updatePlayableGiftBox(int giftBoxId) = 0;

    // The selection
    virtual void setShareMenuDisplayName(const std::string& name) = 0;
    virtual void showShareMenu() = 0;
    virtual void hideShareMenu() = 0;
    virtual void setShareLocationPin(const glm::vec2& position) = 0;

protected:
    ~MapView() = default;
};

}  // namespace LUM
