#pragma once

#include <optional>
#include <vector>

#include "base/Notifications.h"
#include "mapview/route/ArrowTrail.h"
#include "mapview/route/FloorRoute.h"
#include "route/PathResult.h"
#include "stage/draw/DrawNode.h"

namespace LUM {

/// The route on one floor: its line, the moving arrows, the markers where it changes floor, and the destination pin
/// with its call-out. Its parent is the floor, whose height it needs and on which it puts the pin.
///
/// It keeps all of these at their size on the screen itself, so nobody else is to scale its children.
class ResultPathNode : public stage::DrawNode {
public:
    using Markers = std::vector<RefPtr<stage::Node>>;

    static RefPtr<ResultPathNode> create() { return stage::create<ResultPathNode>(); }

    /// Takes over the engine's `clearSearchResultCallback`.
    bool init() override;
    ~ResultPathNode() override;

    /// All that the node has to do for a frame of the camera: it keeps the pin and the markers upright and at their
    /// size, and draws `route` if that has a start and an end. With `PathResult::NONE` the drawing stays as it is.
    void applyView(const PathResult& route, int mapId, float scale, float rotationDegrees, float tiltDegrees);

    // The route

    /// Only stores it.
    void setResult(const PathResult& route) { route_ = route; }
    void setCurrentMapId(int mapId) { mapId_ = mapId; }
    /// Floor-plan units per point, for the arrows and the pin. It starts as the content scale factor.
    void setInitialScale(float unitsPerPoint) { initialScale_ = unitsPerPoint; }
    std::vector<PathResult> findAllSubpath() const { return splitByFloor(route_); }
    std::vector<PathResult> getSubpathForCurrenFloor() const;

    /// Rebuilds only what would look different.
    void drawResultPath(const PathResult& route, int mapId, float scale, float rotationDegrees);
    /// How often the line has been built.
    int getRebuildCount() const { return rebuildCount_; }
    /// Takes everything away, and forgets the route.
    void clearSearhResult();
    /// Leaves the pin and the call-out.
    void hideSearchPath();
    void showSearchPath();

    // Changes of floor

    /// At a point of this node, until the route changes. A type without an image gives no marker.
    void addFloorSwitchingNode(BaseEdge::PathType type, float x, float y, bool unused, int otherMapId,
                               int otherVertexId);
    /// Each is tagged with the id of the route's vertex on the other floor.
    const Markers& getFloorSwitchingNodes() const { return markers_; }
    /// What a tap is tested against. The markers have no captions of their own to tap, so this is the same list: the
    /// markers themselves take the taps.
    const Markers& getFloorSwitchingIndicatorNodes() const { return getFloorSwitchingNodes(); }

    // The destination. The pin is drawn only in the overview and while navigating.

    /// In floor-plan units.
    void setDestPosition(stage::Vec2 position) { destination_ = position; }
    /// The angle about the x axis at which the pin is drawn.
    void setCurrentTilt(float degrees) { pinTiltDegrees_ = degrees; }
    /// Null until it is drawn.
    stage::Node* getDestinationPin() const { return pin_; }
    stage::Node* getCallOut() const { return callOut_; }
    /// The next drawing of the pin makes a new one.
    void hideCallOut();

    // Arrows

    /// Fills the route with arrows, and keeps them coming.
    void drawArrowAnimation();
    /// Fills the route with arrows once.
    void prefillArrow();
    /// Sends one more arrow along each run, unless they keep coming anyway.
    void repeatArrowAnimation(float seconds);
    /// Removes an arrow's sprite, or a child of this node.
    void onSpriteAnimtionFinish(stage::Node* sprite);
    const ArrowTrail& getArrows() const { return *arrows_; }

private:
    /// All that the drawing depends on, besides the route.
    struct Look {
        float floorHeight;
        float unitsPerPoint;
        float scale;
        bool isStaticMap;
        bool isPreview;

        bool placesAlike(const Look& other) const;
        bool operator==(const Look& other) const;
    };

    float floorHeight() const;
    FloorPlan arrowPlan() const { return FloorPlan(floorHeight(), initialScale_); }
    void drawDestination();
    void redraw(const Look& look);
    void buildLine(const Look& look);
    void drawMarkers(const FloorPlan& plan);
    void removeMarkers();
    void eraseLine();
    void keepUpright(float scale, float rotationDegrees);

    PathResult route_;
    int mapId_ = 0;
    float initialScale_ = 1;
    bool hidden_ = false;

    FloorRoute traced_;  ///< Kept for its memory.
    FloorRoute drawn_;
    std::optional<Look> drawnLook_;  ///< None while nothing is drawn.
    int rebuildCount_ = 0;
    Markers markers_;
    RefPtr<ArrowTrail> arrows_ = ArrowTrail::create();

    std::optional<stage::Vec2> destination_;
    float pinTiltDegrees_ = 0;
    RefPtr<stage::Node> pin_;
    RefPtr<stage::Node> callOut_;
    Notifications::Subscription languageChanges_;
};

}  // namespace LUM
