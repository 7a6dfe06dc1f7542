/*
 * Turns what a map view is told into text that a test can compare. Commands are formatted and
 * appended to one list in the order they arrive, and the test takes that list whole. Banner calls
 * change a set of ids instead of the list, and the floor on display is a plain value that the test
 * sets.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "navigation/MapView.h"

namespace LUM::test {

class RecordingMapView : public Ref, public MapView {
public:
    // The exchange leaves an empty list behind, so each check sees just the calls made since the
    // previous one.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    Ref& asRef() override { return *this; }
    int getCurrentFloorId() const override { return floorId; }
    // %g keeps six significant digits and drops trailing zeros, so 0.3 and -45 are recorded as
    // "camera 0.3 -45".
    void setScaleAndTilt(float scale, float tilt) override { record(formatString("camera %g %g", scale, tilt)); }
    void configCustomFloorControl(bool routeOnly) override { record(routeOnly ? "routeFloors" : "allFloors"); }
    void onCompassUpdate(float heading) override { record(formatString("heading %g", heading)); }
    void setAccuracyImage(int accuracy) override { record(formatString("accuracy %d", accuracy)); }
    void clearSearchResult() override { record("clearRoute"); }
    void setDestPosition(const glm::vec2& p) override { record(formatString("destination %g %g", p.x, p.y)); }
    void setPreviewAndGoButtonEnable(bool enable) override { record(enable ? "enableGo" : "disableGo"); }
    void onStepMessageChange() override { record("step"); }
    void onArrivedDestination() override { record("arrived"); }
    void onBypassDestination() override { record("bypassed"); }
    void playVibrations(int count) override { record(formatString("vibrate %d", count)); }
    void reloadAllGiftBox() override { record("reloadGiftBoxes"); }
    void updatePlayableGiftBox(int id) override { record(formatString("played %d", id)); }
    void setShareMenuDisplayName(const std::string& name) override { record("title " + name); }
    void showShareMenu() override { record("showShareMenu"); }
    void hideShareMenu() override { record("hideShareMenu"); }
    void setShareLocationPin(const glm::vec2& p) override { record(formatString("pin %g %g", p.x, p.y)); }

    // Accepts only ids that the test has put in poisWithBanner. A refused id leaves shownBanners
    // as it was, and neither outcome reaches calls_.
    bool showPOIPush(int id) override {
        if (poisWithBanner.count(id) == 0) return false;
        shownBanners.insert(id);
        return true;
    }
    void hidePOIPush(int id) override { shownBanners.erase(id); }

    // Tests change this directly to move the view to another floor; nothing is recorded for it.
    int floorId = 1;
    std::set<int> poisWithBanner;
    std::set<int> shownBanners;

private:
    void record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
};

}  // namespace LUM::test
