/*
 * Spreads arrow sprites along polylines and keeps the sprites as children for the next layout. The
 * first used_ children are on show and the others hidden, so the children must be arrows only;
 * clear has to come before a new layout, or lay adds to the old one.
 */
#include "ar/GuideArrows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "ar/MeasurementHelper.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "stage/draw/TextureCache.h"

namespace LUM {
namespace {

using stage::Vec2;

/// It points up.
constexpr const char* kArrowImage = "map_path_arrow_white_small@2x.png";
constexpr std::uint8_t kArrowOpacity = 102;
constexpr float kGlobalZ = 701;

}  // namespace

bool GuideArrows::init() {
    texture_ = stage::textures().get(kArrowImage);
    setGlobalZOrder(kGlobalZ);
    return true;
}

void GuideArrows::clear() {
    for (; used_ > 0; --used_) getChildren()[used_ - 1]->setVisible(false);
}

void GuideArrows::lay(const std::vector<Vec2>& line, const Pattern& pattern) {
    // A spacing of 0 or NaN must not reach the divisions in laySegment.
    if (line.size() < 2 || !std::isnormal(pattern.spacing)) return;
    float lead = pattern.lead;
    logDebug("lengthOffset: %f", lead);
    for (std::size_t i = 1; i < line.size(); ++i) lead = laySegment(line[i - 1], line[i], lead, pattern);
}

float GuideArrows::laySegment(Vec2 from, Vec2 to, float lead, const Pattern& pattern) {
    const float length = glm::distance(from, to);
    const float reach = length + pattern.spacing / 2;
    // Rounds length / spacing to the nearest whole number: length 100 and spacing 30 give a reach
    // of 115 and 3 arrows.
    const int count = saturatingCast<int>(reach / pattern.spacing);
    const float rotation = MeasurementHelper::bearingBetweenPositions(from, to);

    for (int k = 0; k < count && used_ < kMostArrows; ++k) {
        // The lead can be negative, and such an arrow is held at the segment's start.
        const float share = std::max(0.0F, (lead + pattern.spacing * (pattern.offset + static_cast<float>(k))) / reach);
        // An infinite reach brings the share down to 0, which passes the first test, so it needs
        // its own.
        if (share > 1 || !std::isfinite(reach)) break;
        Node& arrow = nextArrow();
        arrow.setPosition(from + share * (to - from));
        arrow.setRotation(rotation);
        arrow.setScale(pattern.arrowScale);
    }
    return length - pattern.spacing * static_cast<float>(count);
}

stage::Node& GuideArrows::nextArrow() {
    if (used_ == getChildren().size()) {
        const auto arrow = stage::Sprite::create(texture_);
        arrow->setGlobalZOrder(kGlobalZ);
        arrow->setOpacity(kArrowOpacity);
        addChild(arrow);
    }
    Node& arrow = *getChildren()[used_++];
    arrow.setVisible(true);
    return arrow;
}

}  // namespace LUM
