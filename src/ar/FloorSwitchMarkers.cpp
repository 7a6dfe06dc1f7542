/*
 * Supplies icons with captioned bubbles for the places where a route changes floor, and recycles
 * them between layouts. Markers move round between two lists: add takes a spare that looks the
 * same or builds one and puts it among the shown, and clear turns the shown ones into the spares.
 * The caller is expected to clear before it adds anew, since spares come only from there.
 */
#include "ar/FloorSwitchMarkers.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/Placeholders.h"
#include "data/DataManager.h"
#include "mapview/controls/QELLabel.h"
#include "mapview/route/MarkerImages.h"
#include "navigation/CoreEngine.h"
#include "navigation/Texts.h"
#include "stage/draw/Sprite.h"

namespace LUM {
namespace {

constexpr const char* kBubbleImage = "btn_floor_right_no_arrow_short.png";
constexpr const char* kOverviewBubbleImage = "btn_floor_right_short.png";
constexpr stage::Vec2 kBubbleAnchor{0, 0.45F};
constexpr float kBubbleGlobalZ = 800;

constexpr float kFontSize = 14;
constexpr stage::Vec2 kCaptionPlace{0.3F, 0.5F};  ///< Shares of the bubble's size.
constexpr float kCaptionGlobalZ = 801;

RefPtr<stage::Node> makeBubble(const char* image, const std::string& caption) {
    const auto bubble = stage::Sprite::create(image);
    bubble->setAnchorPoint(kBubbleAnchor);
    bubble->setGlobalZOrder(kBubbleGlobalZ);

    const auto label = QELLabel::createWithTTF(caption, QELLabel::kCondensedFont, kFontSize);
    label->setAnchorPoint(stage::anchor::kCentreLeft);
    label->setTextColor(stage::color::kBlack);
    label->setPosition(bubble->getContentSize().toVec2() * kCaptionPlace);
    label->setGlobalZOrder(kCaptionGlobalZ);
    bubble->addChild(label);
    return bubble;
}

}  // namespace

// A field of Look that is left out here would let a spare with an outdated look be used again.
bool FloorSwitchMarkers::Look::operator==(const Look& other) const {
    return std::tie(type, floorName, isStaticMap, isOverview, langId) ==
           std::tie(other.type, other.floorName, other.isStaticMap, other.isOverview, other.langId);
}

RefPtr<stage::Node> FloorSwitchMarkers::add(BaseEdge::PathType type, int otherFloorId, int otherVertexId) {
    if (floorSwitchImage(type).empty()) return nullptr;
    const Data::Map* floor = venueData().findMap(otherFloorId);
    // An unknown floor gets an empty name. The overview mode and the language are read on each
    // call, so after a change the old spares no longer match and new markers are built.
    const Marker marker = reuseOrBuild({type, floor ? floor->getName() : "", floor && floor->isStaticMap(),
                                        coreEngine().isEnableOverViewMode(), coreEngine().getLangId()});
    // The vertex is not part of the look, so a reused bubble may still carry another vertex's tag.
    marker.bubble->setTag(otherVertexId);
    shown_.push_back(marker);
    return marker.icon;
}

FloorSwitchMarkers::Marker FloorSwitchMarkers::reuseOrBuild(const Look& look) {
    const auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const Marker& m) { return m.look == look; });
    if (spare == spare_.end()) return build(look);
    Marker marker = std::move(*spare);
    // The marker leaves the spares, so two changes of floor that look alike in one layout get
    // separate nodes.
    spare_.erase(spare);
    return marker;
}

FloorSwitchMarkers::Marker FloorSwitchMarkers::build(const Look& look) {
    const std::string caption = look.isStaticMap
                                    ? hostText("QELMAP_SWITCH_FLOOR_STATICMAP")
                                    : fillPlaceholders(hostText("QELMAP_SWITCH_FLOOR_BACK"), {look.floorName});
    Marker marker{look, stage::Sprite::create(floorSwitchImage(look.type)),
                  makeBubble(look.isOverview ? kOverviewBubbleImage : kBubbleImage, caption)};
    marker.bubble->setPosition(marker.icon->getContentSize().centre());
    // As a child of the icon, the bubble moves with it and leaves the scene with it.
    marker.icon->addChild(marker.bubble);
    return marker;
}

void FloorSwitchMarkers::clear() {
    for (const Marker& marker : shown_) marker.icon->removeFromParent();
    // Spares that no add has picked up since the last clear are let go here, so the stock does not
    // grow. Two clears in a row therefore drop the markers altogether.
    spare_ = std::exchange(shown_, {});
}

FloorSwitchMarkers::Nodes FloorSwitchMarkers::icons() const {
    Nodes nodes;
    for (const Marker& marker : shown_) nodes.push_back(marker.icon);
    return nodes;
}

FloorSwitchMarkers::Nodes FloorSwitchMarkers::bubbles() const {
    Nodes nodes;
    for (const Marker& marker : shown_) nodes.push_back(marker.bubble);
    return nodes;
}

}  // namespace LUM
