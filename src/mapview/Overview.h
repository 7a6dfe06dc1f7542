#pragma once

#include "mapview/MapParts.h"

namespace LUM {

/// The overview of the current route, and the preview that pages through it floor by floor. Whether either is on is
/// the engine's to know.
class Overview {
public:
    static constexpr int kNoFocus = -1;

    /// Where in the window the route is to show.
    struct Room {
        stage::Vec2 centre{0};
        stage::Size size;
    };

    struct Options {
        bool followUserFloor = false;
        bool enterOverview = true;
        int focusVertexId = kNoFocus;
    };

    explicit Overview(MapParts& parts) : parts_(parts) {}

    /// `destination` counts only when the route ends at no venue node. Without a route nothing happens.
    void show(const Room& room, stage::Vec2 destination, const Options& options);
    /// With the room and the destination of the last time.
    void showAgain(const Options& options) { show(room_, parts_.floors.destination(), options); }
    void hide();

    void beginPreview();
    void stepPreview(bool forward);
    /// Back from the preview to the overview of the last floor.
    void resetPreview();

private:
    bool fit(const PathResult& route, int focusVertexId);
    /// Shows the step's floor and frames it; a step on no floor changes nothing.
    void showStepOn(int floorId);
    /// False for a step on no floor.
    bool showFloorOfStep(int floorId);
    void frameShownFloor() const;

    MapParts& parts_;
    Room room_;
};

}  // namespace LUM
