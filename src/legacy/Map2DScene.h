#pragma once

#include <utility>
#include <vector>

#include "legacy/MapControlNode.h"
#include "stage/scene/Scene.h"

namespace LUM {

/// The way into the legacy view; see docs/legacy-view.md. Set it up, `start` it, and have the director run it.
class Map2DScene : public stage::Scene, public legacy::MapEventSource {
public:
    static RefPtr<Map2DScene> create() { return stage::create<Map2DScene>(); }

    bool init() override;

    /// Builds the node, in place of any that there is. The callbacks do not hear of its first floor.
    void start();
    /// Null before `start`.
    MapControlNode* getMapNode() const { return mapNode_; }

    // These are kept for `start`, as the callbacks are, and reach the node at once if there is one.

    void setFloorControlEnabled(bool enabled);
    void changeMapByIndex(int index);
    void setMapScale(float scale);
    void setMapConfig(const MapConfig& config);
    MapConfig getMapConfig() const { return mapNode_ ? mapNode_->getConfig() : mapConfig_; }
    void setFixedLists(FixedLists lists);

    void setEntryPathCallBack(Callback<const SPLocation&> callback) { setEntryPathCallback(std::move(callback)); }
    void setIndoorLocationUpdate(Callback<double, double> callback) {
        setIndoorLocationUpdateCallBack(std::move(callback));
    }
    /// It is kept, and never called.
    void setMapEngineInitialDoneCallback(Callback<> callback) { mapEngineInitialDoneCallback_ = std::move(callback); }

    // Before `start` these do nothing, and give a default.

    void locateMe();
    MapMode getMapMode() const { return mapNode_ ? mapNode_->getMapMode() : MapMode::Free; }
    void setMapMode(MapMode mode);
    float getMapScale() const { return mapNode_ ? mapNode_->getMapScale() : 0; }
    void setOutdoorMaskHidden(bool hidden);
    void setCompassTopOffsetPx(int pixels);
    void setCompassRightOffsetPx(int pixels);
    /// Only `bottom` counts: it lifts the floor buttons.
    void setContentInset(float first, float bottom, float third, float fourth);
    void setBackgroundColor(float red, float green, float blue);

    SPLocation getCurrentLocation() const { return mapNode_ ? mapNode_->getCurrentLocation() : SPLocation(); }
    SPProximity getProximity() const { return mapNode_ ? mapNode_->getProximity() : SPProximity(); }
    void resetProximity();

    /// Shows the start, and empties the current route. See `MapControlNode::kUserVertexId`.
    std::vector<PathResult> searchPossiblePath(int from, int to, int count);
    /// Empty when there is no way.
    PathResult searchBestPath(int from, int to);
    PathResult getPathResult() const { return mapNode_ ? mapNode_->getPathResult() : PathResult(); }
    void setPathResult(const PathResult& route);
    void clearSearhResult();

    virtual void onTouchesBegan(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void onTouchesMoved(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void onTouchesEnded(const stage::Touches& touches, stage::TouchEvent& event);

private:
    legacy::MapEventSource* relay() const override { return mapNode_.get(); }

    RefPtr<MapControlNode> mapNode_;
    bool floorControlEnabled_ = true;
    int floorIndex_ = 0;
    float mapScale_ = MapControlNode::kDefaultScale;
    MapConfig mapConfig_;
    FixedLists fixedLists_;
    Callback<> mapEngineInitialDoneCallback_;
};

}  // namespace LUM
