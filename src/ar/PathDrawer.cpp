/*
 * Collects points into sub-paths and draws each closed one as two lines, blue over white. Points
 * go into the open sub-path between begin() and end(); end() moves it to the closed list, and
 * refresh() then redraws that whole list. Simplified points and lengths are worked out during the
 * redraw, so they are as old as the last refresh.
 */
#include "ar/PathDrawer.h"

#include <utility>

#include <glm/geometric.hpp>

#include "ar/DouglasPeucker.h"
#include "ar/RouteStyle.h"

namespace LUM {
namespace {

// Leaves a tenth of the width to the white line as a border: at a line width of 10, blue gets 9.
constexpr double kBlueShareOfWidth = 0.9;

}  // namespace

bool PathDrawer::init() {
    addChild(lowerLine_);
    addChild(upperLine_);
    return true;
}

void PathDrawer::begin() {
    if (open_) end();
    open_ = SubPath{};
}

void PathDrawer::pushPoint(stage::Vec2 point) {
    if (open_) open_->points.push_back(point);
}

void PathDrawer::pushPoints(const std::vector<stage::Vec2>& points) {
    if (open_) open_->points.insert(open_->points.end(), points.begin(), points.end());
}

void PathDrawer::setPathColor(stage::Color color) {
    if (open_) open_->pathColor = color;
}

void PathDrawer::setPathStrokeColor(stage::Color color) {
    if (open_) open_->strokeColor = color;
}

void PathDrawer::end() {
    if (open_ && !open_->points.empty()) subPaths_.push_back(std::move(*open_));
    // Needed even after the move, since a moved-from optional still counts as holding a value.
    open_.reset();
    refresh();
}

void PathDrawer::refresh() {
    lowerLine_->clear();
    upperLine_->clear();
    totalLength_ = 0;
    for (SubPath& path : subPaths_) {
        drawSubPath(path);
        totalLength_ += path.length;
    }
    // Has to follow the drawing, because a TransNode's opacity reaches only the shapes it already
    // has.
    upperLine_->setOpacity(routeStyle::kBlueOpacity);
    lowerLine_->setOpacity(routeStyle::kWhiteOpacity);
}

void PathDrawer::drawSubPath(SubPath& path) {
    path.simplifiedPoints = DouglasPeucker::douglasPeucker(path.points, epsilon_);
    path.length = 0;
    // Starts at the second point, so a sub-path of one point draws nothing and has length 0.
    for (std::size_t i = 1; i < path.simplifiedPoints.size(); ++i) {
        const stage::Vec2 from = path.simplifiedPoints[i - 1];
        const stage::Vec2 to = path.simplifiedPoints[i];
        upperLine_->drawSegment(from, to, static_cast<float>(lineWidth_ * kBlueShareOfWidth), routeStyle::kBlue);
        lowerLine_->drawSegment(from, to, lineWidth_, stage::color::kWhite);
        path.length += glm::distance(from, to);
    }
}

void PathDrawer::clear() {
    subPaths_.clear();
    lowerLine_->clear();
    upperLine_->clear();
}

const PathDrawer::SubPath* PathDrawer::getSubPathAtIndex(int index) const {
    return index >= 0 && index < getNumberOfSubPath() ? &subPaths_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace LUM
