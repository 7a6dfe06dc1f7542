/*
 * Stands in for the app around the map view: it registers itself on construction and turns most
 * calls into lines of text that a test can compare in order. Quick pick visibility is kept as a
 * flag instead, and `bundleIsLatest` is the answer a test sets beforehand.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "mapview/MapHost.h"

namespace LUM::test {

/// The map view's host for as long as it lives.
class RecordingMapHost : public MapHost {
public:
    RecordingMapHost() { setMapHost(this); }
    // Leaves no host at all rather than an earlier one, so lifetimes of two recorders shouldn't
    // overlap.
    ~RecordingMapHost() override { setMapHost(nullptr); }

    /// The calls since the last time.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    bool quickPickVisible = false;
    bool bundleIsLatest = false;

private:
    void showShareList() override { calls_.emplace_back("showShareList"); }
    void setQuickPickViewVisible(bool visible) override { quickPickVisible = visible; }
    void setOverViewTitle(const std::string& title) override { calls_.push_back("setOverViewTitle " + title); }
    void onFloorChange(int index) override { calls_.push_back(formatString("onFloorChange %d", index)); }
    void didGiftboxPress(const std::string& id, bool isNear, int status) override {
        // Id "7", near, with status 1 gives "didGiftboxPress 7 near 1".
        calls_.push_back(formatString("didGiftboxPress %s %s %d", id.c_str(), isNear ? "near" : "far", status));
    }
    bool isBundleDataLatest() override { return bundleIsLatest; }

    std::vector<std::string> calls_;
};

}  // namespace LUM::test
