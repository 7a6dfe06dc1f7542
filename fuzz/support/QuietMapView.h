#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"
#include "navigation/MapView.h"

namespace LUM::fuzz {

/// A map scene that shows nothing: the engine behaves as it does with a map, and needs no GL.
class QuietMapView : public Ref, public MapView {
public:
    Ref& asRef() override { return *this; }
    int getCurrentFloorId() const override { return floorId; }
    void setScaleAndTilt(float, float) override {}
    void configCustomFloorControl(bool) override {}
    void onCompassUpdate(float) override {}
    void setAccuracyImage(int) override {}
    void clearSearchResult() override { hear(); }
    void setDestPosition(const glm::vec2&) override {}
    void setPreviewAndGoButtonEnable(bool) override {}
    void onStepMessageChange() override { hear(); }
    void onArrivedDestination() override { hear(); }
    void onBypassDestination() override { hear(); }
    void playVibrations(int) override {}
    bool showPOIPush(int) override { return true; }
    void hidePOIPush(int) override {}
    void reloadAllGiftBox() override { hear(); }
    void updatePlayableGiftBox(int) override {}
    void setShareMenuDisplayName(const std::string&) override {}
    void showShareMenu() override { hear(); }
    void hideShareMenu() override {}
    void setShareLocationPin(const glm::vec2&) override {}

    int floorId = 1;
    /// Runs at the events after which a real scene may call back into the engine.
    std::function<void()> onEvent;

private:
    void hear() const {
        if (onEvent) onEvent();
    }
};

}  // namespace LUM::fuzz
