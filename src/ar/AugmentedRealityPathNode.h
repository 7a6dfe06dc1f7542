#pragma once

#include <optional>
#include <vector>

#include "ar/FloorSwitchMarkers.h"
#include "ar/GuideArrows.h"
#include "ar/PathDrawer.h"
#include "route/PathResult.h"

namespace LUM {

/// Draws the route on one floor for the AR view. Its parent has the floor's size, and all points are the parent's. The
/// line, the arrows and the pin become the parent's children.
class AugmentedRealityPathNode : public stage::Node {
public:
    enum class DrawMode : int {
        Plain = 0,             ///< A thin line along all that the route has on the floor.
        AugmentedReality = 1,  ///< A broad line along the next few metres, which ends in an arrow head.
    };
    using Runs = std::vector<PathResult>;

    static RefPtr<AugmentedRealityPathNode> create() { return stage::create<AugmentedRealityPathNode>(); }

    /// Takes over the engine's `clearSearchResultCallback`.
    bool init() override;
    ~AugmentedRealityPathNode() override;

    // Drawing

    /// `scale` and `rotation` are those of the parent on the screen. Without `show` the line and its head are hidden,
    /// and the arrows run straight up from where the route starts.
    void drawResultPath(const PathResult& route, int floorId, float scale, float rotation, DrawMode mode, bool show);
    void update(float seconds) override;
    void drawArrow(float seconds);
    /// From 0 to 1 spacing.
    void setArrowOffset(float offset) { arrowOffset_ = offset; }

    /// The head points from b to a, and stands on a or on b.
    void addArrowHead(stage::Vec2 a, stage::Vec2 b, float scale, stage::Color color, bool atA);
    void addArrowHeadBackground(stage::Vec2 a, stage::Vec2 b, float scale, stage::Color color, bool atA);
    void addFloorSwitchingNode(Edge::PathType type, float x, float y, bool unused, int otherFloorId, int vertexId);

    void clearSearhResult();
    void showSearchPath() { hidden_ = false; }
    void hideSearchPath();

    void setInitialScale(float scale) { initialScale_ = scale; }
    void setCurrentMapId(int floorId) { floorId_ = floorId; }
    /// The pin's, in degrees.
    void setCurrentTilt(float tilt) { pinTilt_ = tilt; }
    /// In floor-plan units. Until the route is cleared, the pin stands there instead of at the route's end.
    void setDestPosition(stage::Vec2 position);

    // Routes

    static Runs findAllSubpath(const PathResult& route) { return splitByFloor(route); }
    Runs getSubpathForCurrenFloor(const PathResult& route) const;
    /// One run: the nodes of the first that lie within `metres` of its start.
    static Runs filterPathsByDistance(const Runs& runs, float metres);
    static bool hasNextNodeInPath(const PathResult& route, int index);
    /// Metres along the edge from one to the other; 0 without one.
    static float distanceBetweenNodes(const PathNode& a, const PathNode& b);
    static stage::Vec2 calculateTempPoint(stage::Vec2 a, stage::Vec2 b, float t) { return a * (1 - t) + b * t; }
    stage::Vec2 resolveVertexToPoint(const Vertex& vertex) const;

    // What is drawn

    FloorSwitchMarkers::Nodes getFloorSwitchingNodes() const { return markers_.icons(); }
    FloorSwitchMarkers::Nodes getFloorSwitchingIndicatorNodes() const { return markers_.bubbles(); }
    const PathDrawer& line() const { return *line_; }
    const GuideArrows& arrows() const { return *arrows_; }
    const stage::Sprite& arrowHead() const { return *head_; }
    /// Null until the route's end has been on the floor.
    const stage::Sprite* pin() const { return pin_; }

protected:
    void onEnter() override;

private:
    float floorHeight() const;
    void drawPin(const PathResult& route, float rotation);
    void drawWayAhead(const Runs& runs);
    /// Gives the points of the run's line, and adds the markers of its changes of floor.
    std::vector<stage::Vec2> traceRun(const PathResult& run);
    void drawLine(const std::vector<stage::Vec2>& points);
    void showHead(stage::Vec2 a, stage::Vec2 b, bool atA);
    void removeHeadAndMarkers();

    // As of the last `drawResultPath`.
    DrawMode mode_ = DrawMode::Plain;
    int floorId_ = 0;
    float scale_ = 1;
    bool show_ = false;

    bool hidden_ = false;
    float initialScale_ = 1;
    float pinTilt_ = 0;
    float arrowOffset_ = 0;
    std::optional<stage::Vec2> destination_;

    RefPtr<PathDrawer> line_ = PathDrawer::create();
    RefPtr<GuideArrows> arrows_ = GuideArrows::create();
    RefPtr<stage::Sprite> head_;
    RefPtr<stage::Sprite> halo_;
    RefPtr<stage::Sprite> pin_;
    FloorSwitchMarkers markers_;
};

}  // namespace LUM
