/*
 * Swaps the floor under the camera, either at once or with a cross-zoom. `show` saves the current
 * view, selects the floor in the list and has `build` set the camera's limits, the background and
 * the new tile map. The old tile map stays in the container until `show` or the end of the
 * cross-zoom removes it. `animating_` makes `show` turn requests down in the meantime, so `shown_`
 * cannot change before the animation has finished.
 */
#include "mapview/FloorSwitcher.h"

#include <charconv>
#include <utility>

#include "base/Log.h"
#include "data/DataManager.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using namespace stage::action;
using stage::Vec2;

constexpr float kCrossZoomSeconds = 0.5F;
constexpr float kCrossZoomScale = 3;
constexpr int kUnderOldFloorZ = -1;

// Fills `shown_` before the first `show`, so that it is never null.
Data::Map noFloor() {
    Data::Map floor;
    floor.id = kNoFloor;
    return floor;
}

}  // namespace

std::optional<stage::Color> parseColor(std::string_view text) {
    constexpr std::size_t kDigits = 6;
    constexpr int kHexadecimal = 16;
    if (text.substr(0, 1) == "#") text.remove_prefix(1);
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The end check rejects text such as "12G456", where parsing stops at the G. "#1A2B3C" gives
    // the bytes 26, 43 and 60.
    if (text.size() != kDigits || std::from_chars(text.data(), end, rgb, kHexadecimal).ptr != end) return std::nullopt;
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return stage::Color{byte(16), byte(8), byte(0)};
}

FloorSwitcher::FloorSwitcher(GestureNode& camera, stage::LayerColor& background, FloorList& list)
    : camera_(camera),
      background_(background),
      list_(list),
      shown_(std::make_shared<ShownFloor>(noFloor(), TileLayout{}, debugLabel_)) {
    camera_.getContainerNode()->addChild(shown_->tileMap);
}

void FloorSwitcher::saveState() {
    savedState_.setMapCoord(camera_.getCoord());
    savedState_.setMapId(shownId());
    if (!shown_->record.isStaticMap()) lastOrdinaryState_ = savedState_;
}

bool FloorSwitcher::show(const Data::Map& floor, bool animate) {
    saveState();
    if (animating_ || floor.getId() == shownId()) {
        list_.select(shownId());
        return false;
    }
    // Taken before `select` changes it, since the two indices decide the direction: from 2 to 0
    // goes down. A floor outside the list leaves the index unchanged and so counts as going up.
    const int oldIndex = list_.selectedIndex();
    list_.select(floor.getId());
    const RefPtr<TileMap> old = build(floor);
    if (animate) {
        crossZoom(old, list_.selectedIndex() < oldIndex);
    } else {
        old->removeFromParent();  // Its tiles let go of their textures as they leave.
    }
    return true;
}

RefPtr<TileMap> FloorSwitcher::build(const Data::Map& floor) {
    if (const auto color = parseColor(floor.getBackgroundColor())) {
        background_.setColor(*color);
    } else if (!floor.getBackgroundColor().empty()) {
        logError("Floor %d has the unreadable colour \"%s\"", floor.getId(), floor.getBackgroundColor().c_str());
    }
    camera_.setMaxScale(static_cast<float>(floor.getMapZoomMax()));
    camera_.setMinScale(static_cast<float>(floor.getMapZoomMin()));

    const float contentScale = stage::director().getContentScaleFactor();
    const TileLayout layout = TileLayout::of(floor, venueData().tileUrlPrefix(), contentScale).value_or(TileLayout{});
    camera_.updateContentSize(layout.containerSize);
    // The old `ShownFloor` may be released when this method ends, but the returned pointer keeps
    // its tile map.
    const auto old = std::exchange(shown_, std::make_shared<ShownFloor>(floor, layout, debugLabel_));
    shown_->routeNode->setDestPosition(destination_);
    camera_.getContainerNode()->addChild(shown_->tileMap);
    return old->tileMap;
}

/// As if seen from above: the upper of the two floors is the one that zooms and fades.
void FloorSwitcher::crossZoom(const RefPtr<TileMap>& old, bool goesDown) {
    const RefPtr<TileMap> fresh = shown_->tileMap;
    camera_.setPivotRelatedToWin(stage::director().getWindowSize().centre());
    const auto zoom = [](float scale, std::uint8_t opacity) {
        return spawn(easeSineOut(scaleTo(kCrossZoomSeconds, scale)), easeSineOut(fadeTo(kCrossZoomSeconds, opacity)));
    };
    const auto finish = [this, old = old.get()] {
        shown_->tileMap->setAnchorPoint(stage::anchor::kCentre);
        shown_->tileMap->setPosition({0, 0});
        old->removeFromParent();
        animating_ = false;
    };

    animating_ = true;
    old->setLocalZOrder(0);
    anchorAtWindowCentre(goesDown ? *old : *fresh);
    // The camera's container has taken the new floor's size, which has moved its origin.
    old->setPosition(old->getPosition() + fresh->getContentSize().centre() - old->getContentSize().centre());
    if (goesDown) {
        // The new floor waits underneath while the old one grows to 3 times its size and fades.
        fresh->setLocalZOrder(kUnderOldFloorZ);
        old->runAction(sequence(zoom(kCrossZoomScale, stage::kTransparent), call(finish)));
    } else {
        fresh->setScale(kCrossZoomScale);
        fresh->setOpacity(stage::kTransparent);
        fresh->runAction(sequence(zoom(1, stage::kOpaque), call(finish)));
    }
}

void FloorSwitcher::anchorAtWindowCentre(stage::Node& tileMap) const {
    const Vec2 size = tileMap.getContentSize().toVec2();
    // For a size of 1000 and a location of 250 the anchor is 0.75. A size of 0 gives a result that
    // is not finite, and the tile map then keeps its anchor.
    const Vec2 anchor = 1.0F - camera_.getCoord().location / size;
    if (stage::isFinite(anchor)) setSafeAnchor(tileMap, anchor);
}

void FloorSwitcher::setSafeAnchor(stage::Node& tileMap, Vec2 anchor) const {
    const Vec2 size = tileMap.getContentSize().toVec2();
    tileMap.setAnchorPoint(anchor);
    // With that anchor and a scale of 1 the position is 500 - 250 = 250, which is the anchor's
    // distance from the centre, so the picture stays put. The last term is 0 at scale 1.
    tileMap.setPosition(size / 2.0F - camera_.getCoord().location + anchor * size * (tileMap.getScaleXY() - 1.0F));
}

void FloorSwitcher::setDestination(Vec2 position) {
    destination_ = position;
    shown_->routeNode->setDestPosition(position);
}

}  // namespace LUM
