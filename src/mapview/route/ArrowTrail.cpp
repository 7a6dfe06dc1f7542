/*
 * Moves arrows along a route by advancing one number, `travelled_`, and working out every place
 * from it anew. New legs are measured once. After that, each placement clips the legs to the
 * window, turns what is left into ranges of arrow numbers, and hands child sprites to those
 * numbers. `firstStart_` and `lastStart_` decide which arrows exist, and filling, flowing and
 * clearing do no more than shift them and place or remove sprites. `measures_` must match `legs_`
 * index by index, so legs are measured before arrows are placed.
 */
#include "mapview/route/ArrowTrail.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "mapview/camera/Angles.h"
#include "stage/Director.h"
#include "stage/draw/Sprite.h"

namespace LUM {
namespace {

using glm::dvec2;
using stage::Vec2;

constexpr const char* kArrowImage = "nav_path_arrow@2x.png";
/// The image points up.
constexpr float kImageTurnDegrees = 90;
/// An arrow waits at the end of its run while the belt moves on by this much.
constexpr double kFadeLength = ArrowTrail::kFadeSeconds * ArrowTrail::kUnitsPerSecond;
/// Round the window, for the camera that moves after the arrows are placed.
constexpr float kMarginPoints = 64;

struct Box {
    dvec2 lowest;
    dvec2 highest;
};

/// Round what the window shows of the floor plan. There is none when the horizon is in view.
std::optional<Box> boxInView(const stage::Node& node, const FloorPlan& plan) {
    const Vec2 low(-kMarginPoints);
    const Vec2 high = stage::director().getWindowSize().toVec2() + kMarginPoints;
    std::optional<Box> box;
    for (const Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        const std::optional<Vec2> onNode = node.unproject(corner);
        if (!onNode) return std::nullopt;
        const dvec2 point = plan.toPlan(*onNode);
        box = box ? Box{glm::min(box->lowest, point), glm::max(box->highest, point)} : Box{point, point};
    }
    return box;
}

/// Shares of the way along a line. It is empty when `from` exceeds `to`.
struct Span {
    double from = 0;
    double to = 1;
};

// Cuts the line down axis by axis. From x = 0 to x = 100 with a box from 20 to 50, the shares are
// 0.2 and 0.5. A line running the other way yields them in reverse, which min and max put right.
Span spanInside(const Box& box, dvec2 a, dvec2 b) {
    Span span;
    for (const int axis : {0, 1}) {
        const double step = b[axis] - a[axis];
        // The line keeps its coordinate on this axis, so there is no crossing to divide for: it is
        // inside all along or not at all.
        if (step == 0) {
            if (a[axis] < box.lowest[axis] || a[axis] > box.highest[axis]) return {1, 0};
            continue;
        }
        const double atLowest = (box.lowest[axis] - a[axis]) / step;
        const double atHighest = (box.highest[axis] - a[axis]) / step;
        span = {std::max(span.from, std::min(atLowest, atHighest)), std::min(span.to, std::max(atLowest, atHighest))};
    }
    return span;
}

}  // namespace

void ArrowTrail::follow(const std::vector<FloorRoute::Leg>& legs, const FloorPlan& plan) {
    plan_ = plan;
    // The plan is stored before this return, so a changed plan takes effect at the next placement
    // even if the legs are the same.
    if (legs == legs_) return;
    legs_ = legs;
    measureLegs();
    placeArrows();
}

void ArrowTrail::setArrowScale(float scale) {
    if (std::exchange(arrowScale_, scale) == scale) return;
    for (const RefPtr<Node>& arrow : getChildren()) arrow->setScale(scale);
}

void ArrowTrail::fill() {
    firstStart_ = -kForever;
    // The maximum leaves an infinite `lastStart_` alone, so filling does not stop a flow.
    lastStart_ = std::max(lastStart_, travelled_);
    placeArrows();
}

void ArrowTrail::addArrow() {
    if (isFlowing()) return;
    const bool allHaveArrived = std::all_of(measures_.begin(), measures_.end(), [this](const Measure& measure) {
        return lastStart_ + measure.runLength < travelled_;
    });
    // Without a fresh start, arrows that would have set out during the pause would appear midway.
    // From here the two limits are one spacing apart, which holds exactly one arrow number per
    // run.
    if (allHaveArrived) firstStart_ = travelled_;
    lastStart_ = travelled_ + kSpacing;
}

void ArrowTrail::setFlowing(bool flowing) {
    // The minimum leaves a cleared trail cleared, since -kForever is below any distance travelled.
    lastStart_ = flowing ? kForever : std::min(lastStart_, travelled_);
}

void ArrowTrail::clear() {
    // The belt stays where it is: a route that is cleared and drawn again shows no jump.
    lastStart_ = -kForever;
    removeAllChildren();
}

void ArrowTrail::update(float seconds) {
    if (lastStart_ == -kForever) return;
    travelled_ += seconds * kUnitsPerSecond;
    placeArrows();
}

// Adds up distances backwards from each run's end, then hands the run's length forwards from its
// first leg. Legs of 10, 20 and 30 in one run get `toEnd` 50, 30 and 0, and a `runLength` of 60
// each.
void ArrowTrail::measureLegs() {
    measures_.resize(legs_.size());
    double toEnd = 0;
    for (std::size_t i = legs_.size(); i-- > 0;) {
        if (legs_[i].endsRun) toEnd = 0;
        measures_[i].length = glm::distance(dvec2(legs_[i].from), dvec2(legs_[i].to));
        measures_[i].toEnd = toEnd;
        toEnd += measures_[i].length;
    }
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        const bool startsRun = i == 0 || legs_[i - 1].endsRun;
        measures_[i].runLength = startsRun ? measures_[i].toEnd + measures_[i].length : measures_[i - 1].runLength;
    }
}

double ArrowTrail::findArrowsInView() {
    batches_.clear();
    const std::optional<Box> view = boxInView(*this, plan_);
    double count = 0;
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        const auto& [length, toEnd, runLength] = measures_[i];
        // The leg is passed end first, so that shares grow away from the run's end as belt places
        // do. Without a box the whole leg counts as visible.
        const Span span = view ? spanInside(*view, legs_[i].to, legs_[i].from) : Span{};
        if (length == 0 || span.from > span.to) continue;

        // Places on the belt, from just beyond `front` up to `back`.
        const double nearest = toEnd + span.from * length;
        // At the run's end the range reaches 6 units further, for arrows that are fading. With 100
        // travelled, a single leg of 60 in full view and an endless flow, it goes from 94 to 160:
        // arrows 4 and 5, which are 20 and 50 from the end.
        const double front = std::max(travelled_ + (nearest > 0 ? nearest : -kFadeLength), firstStart_ + runLength);
        const double back = std::min(travelled_ + toEnd + span.to * length, lastStart_ + runLength);
        const Batch batch{i, std::max(1.0, std::floor(front / kSpacing) + 1), std::floor(back / kSpacing)};
        if (batch.first > batch.last) continue;
        batches_.push_back(batch);
        count += batch.last - batch.first + 1;
    }
    return count;
}

void ArrowTrail::placeArrows() {
    const double count = findArrowsInView();
    // Doubles until the count fits: 600 arrows give a stride of 4, for about 150.
    double stride = 1;
    while (count / stride > kMostArrows) stride *= 2;

    std::size_t used = 0;
    for (const Batch& batch : batches_) {
        // Rounds up to a multiple of the stride, as from 5 to 8 for a stride of 4. Going by number
        // keeps the same arrows showing while the belt moves.
        double number = std::ceil(batch.first / stride) * stride;
        while (number <= batch.last && used < kMostArrows) {
            if (used == getChildren().size()) addChild(stage::Sprite::create(kArrowImage));
            placeArrow(*getChildren()[used++], batch.leg, number);
            number += stride;
        }
    }
    for (; used < getChildren().size(); ++used) getChildren()[used]->setVisible(false);
}

void ArrowTrail::placeArrow(Node& arrow, std::size_t leg, double number) const {
    const dvec2 from = legs_[leg].from;
    const dvec2 to = legs_[leg].to;
    const double toEnd = number * kSpacing - travelled_;
    // Past the run's end `toEnd` is negative, and the clamp holds the arrow there while it fades:
    // at -3 of 6 units it is half opaque.
    const double shareLeft = std::clamp((toEnd - measures_[leg].toEnd) / measures_[leg].length, 0.0, 1.0);

    arrow.setVisible(true);
    arrow.setPosition(plan_.toNode(Vec2(glm::mix(to, from, shareLeft))));
    arrow.setRotation(directionOf(legs_[leg].to - legs_[leg].from) + kImageTurnDegrees);
    arrow.setScale(arrowScale_);
    arrow.setOpacity(static_cast<std::uint8_t>(stage::kOpaque * std::clamp(1 + toEnd / kFadeLength, 0.0, 1.0)));
}

}  // namespace LUM
