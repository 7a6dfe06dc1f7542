#pragma once

#include "mapview/MapParts.h"

namespace LUM {

/// The map's rotation at which the way from one vertex to the next points up the screen.
float headingUpRotation(const Vertex& from, const Vertex& to);

/// Brings the scene into line with the engine, a little more than once a second.
class Follower {
public:
    static constexpr float kIntervalSeconds = 0.7F;

    explicit Follower(MapParts& parts) : parts_(parts) {}

    void update();
    /// The bottom bars and the controls that go with them.
    void refreshControls() const;
    /// For every frame of the camera.
    void followView() const { parts_.floors.shown()->followView(parts_.camera->getShownCoord(), drawnRoute_); }

    void clearRoute();
    void requestTiltReset() { tiltResetRequested_ = true; }

private:
    void leaveStaticMap();
    void moveCamera();
    // These three change `view`, and return whether the camera is to glide there.
    bool followUser(ViewCoord& view);
    bool followRoute(ViewCoord& view);
    bool browse(ViewCoord& view);
    void centreOn(ViewCoord& view, stage::Vec2 point) const;
    void showUsersFloor();
    void placeUserMarker() const;
    void takeOverRoute();

    MapParts& parts_;
    PathResult drawnRoute_;
    bool tiltResetRequested_ = false;
};

}  // namespace LUM
