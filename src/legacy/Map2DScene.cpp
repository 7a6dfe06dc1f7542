/*
 * Stands between the application and the map node, which does the work. One group of settings is
 * stored here and replayed into the node that `start` builds, while the other calls reach only a
 * node that exists. A second `start` therefore brings back the stored settings and the callbacks,
 * but not the mode or the route. Touches arrive at the scene's own listener and go on to the node.
 */
#include "legacy/Map2DScene.h"

namespace LUM {

using stage::Touches;
using stage::TouchEvent;

bool Map2DScene::init() {
    stage::MultiTouchListener listener;
    listener.began = [this](const Touches& touches, TouchEvent& event) { onTouchesBegan(touches, event); };
    listener.moved = [this](const Touches& touches, TouchEvent& event) { onTouchesMoved(touches, event); };
    listener.ended = [this](const Touches& touches, TouchEvent& event) { onTouchesEnded(touches, event); };
    // A cancelled touch counts as an ended one, so the node hears in a single way that a finger
    // has gone.
    listener.cancelled = listener.ended;
    setMultiTouchListener(std::move(listener));
    return true;
}

void Map2DScene::start() {
    if (mapNode_) {
        // The callbacks speak for the node in the scene: a caller who kept the first one hears no more of it.
        dropCallbacksOf(*mapNode_);
        mapNode_->removeFromParent();
    }
    mapNode_ = MapControlNode::create();
    mapNode_->setFloorControlEnable(floorControlEnabled_);
    mapNode_->setFixedLists(fixedLists_);
    mapNode_->changeToFloorByIndex(floorIndex_);
    mapNode_->setConfig(mapConfig_);
    // This follows the choice of floor on purpose: copied earlier, the callbacks would be told of
    // a change that is only part of the setup.
    copyCallbacksTo(*mapNode_);
    mapNode_->setMapScale(mapScale_);
    addChild(mapNode_);
}

void Map2DScene::locateMe() {
    // The update below can reach a callback that calls `start` or destroys the scene, so the node
    // is held until it is through.
    const RefPtr<MapControlNode> node = mapNode_;
    if (!node) return;
    node->locateMe(/*headingUp=*/false, /*apply=*/true);
    node->update(0);
}

std::vector<PathResult> Map2DScene::searchPossiblePath(int from, int to, int count) {
    if (!mapNode_) return {};
    return mapNode_->searchPossiblePath(from, to, count, /*showStart=*/true);
}

PathResult Map2DScene::searchBestPath(int from, int to) {
    std::vector<PathResult> routes = searchPossiblePath(from, to, 1);
    // The list is also empty without a node, so that case ends in an empty result too.
    return routes.empty() ? PathResult() : std::move(routes.front());
}

// Kept and handed on

void Map2DScene::setFloorControlEnabled(bool enabled) {
    floorControlEnabled_ = enabled;
    if (mapNode_) mapNode_->setFloorControlEnable(enabled);
}

void Map2DScene::changeMapByIndex(int index) {
    // Only this method writes the stored index. After a tap on a floor button, a new `start` still
    // opens the floor last set here.
    floorIndex_ = index;
    if (mapNode_) mapNode_->changeToFloorByIndex(index);
}

void Map2DScene::setMapScale(float scale) {
    // This is the scale asked for, not the one on view, which pinches and limits may have changed.
    mapScale_ = scale;
    if (mapNode_) mapNode_->setMapScale(scale);
}

void Map2DScene::setMapConfig(const MapConfig& config) {
    mapConfig_ = config;
    if (mapNode_) mapNode_->setConfig(config);
}

void Map2DScene::setFixedLists(FixedLists lists) {
    fixedLists_ = std::move(lists);
    // The member is passed, as `lists` has just been moved from.
    if (mapNode_) mapNode_->setFixedLists(fixedLists_);
}

// Only handed on

void Map2DScene::setMapMode(MapMode mode) {
    if (mapNode_) mapNode_->setMapMode(mode);
}

void Map2DScene::setOutdoorMaskHidden(bool hidden) {
    if (mapNode_) mapNode_->setOutdoorMaskHidden(hidden);
}

void Map2DScene::setCompassTopOffsetPx(int pixels) {
    if (mapNode_) mapNode_->setCompassTopOffsetPx(pixels);
}

void Map2DScene::setCompassRightOffsetPx(int pixels) {
    if (mapNode_) mapNode_->setCompassRightOffsetPx(pixels);
}

void Map2DScene::setContentInset(float first, float bottom, float third, float fourth) {
    if (mapNode_) mapNode_->setContentInset(first, bottom, third, fourth);
}

void Map2DScene::setBackgroundColor(float red, float green, float blue) {
    if (mapNode_) mapNode_->setBackgroundColor(red, green, blue);
}

void Map2DScene::resetProximity() {
    if (mapNode_) mapNode_->resetProximity();
}

void Map2DScene::setPathResult(const PathResult& route) {
    if (mapNode_) mapNode_->setPathResult(route);
}

void Map2DScene::clearSearhResult() {
    if (mapNode_) mapNode_->clearSearhResult();
}

void Map2DScene::onTouchesBegan(const Touches& touches, TouchEvent& event) {
    if (mapNode_) mapNode_->onTouchesBegan(touches, event);
}

void Map2DScene::onTouchesMoved(const Touches& touches, TouchEvent& event) {
    if (mapNode_) mapNode_->onTouchesMoved(touches, event);
}

void Map2DScene::onTouchesEnded(const Touches& touches, TouchEvent& event) {
    if (mapNode_) mapNode_->onTouchesEnded(touches, event);
}

}  // namespace LUM
