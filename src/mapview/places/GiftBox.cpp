/*
 * Works out which state a gift box is in and keeps its animation and caption matched to it.
 * `isNear` stores the user's nearness, `getUpdateStatus` combines that with the playable flag and
 * the record, and `updateCaption` takes the resulting status. Call them in that order, because
 * `getUpdateStatus` uses the nearness stored last. The last status, nearness and writing time are
 * remembered, so calling these every frame restarts no animation and rewrites the text just when
 * the second changes.
 */
#include "mapview/places/GiftBox.h"

#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Text.h"
#include "navigation/Texts.h"
#include "stage/draw/FrameAnimation.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using Status = GiftBox::Status;

constexpr float kNearUnits = 300;
constexpr float kBackgroundPerText = 1.2F;
constexpr int kFrameCount = 8;
constexpr stage::Rect kFrameRegion{0, 0, 60, 60};

std::string headingOf(Status status) {
    if (status == Status::Played) return {};
    return hostText(status == Status::Open ? "QELMAP_MAP_COUPON_REMAINING" : "QELMAP_MAP_COUPON_COMING_SOON");
}

/// With the line break before it, or empty.
std::string countDownLine(const Data::GiftboxMarker& marker, Status status) {
    if (status == Status::Played) return {};
    bool shown = true;
    // `showComingSoonTime` is handed `shown` and may clear it, so the flag is read after this
    // statement.
    const std::string time = status == Status::Open ? marker.getFormattedTimeLeft() : marker.showComingSoonTime(shown);
    return shown ? "\n" + time : "";
}

}  // namespace

RefPtr<GiftBox> GiftBox::create(int id, Nodes nodes, stage::Vec2 position, int mapId, Data::GiftboxMarker marker) {
    return makeRef<GiftBox>(id, std::move(nodes), position, mapId, std::move(marker));
}

GiftBox::GiftBox(int id, Nodes nodes, stage::Vec2 position, int mapId, Data::GiftboxMarker marker)
    : giftBoxId_(id), mapId_(mapId), position_(position), marker_(std::move(marker)), nodes_(std::move(nodes)) {}

bool GiftBox::isIntersectedRegion(const stage::Touch& touch) const {
    return nodes_.region->containsWindowPoint(touch.location);
}

bool GiftBox::isNear(stage::Vec2 location, int floorId) {
    // The limit itself is outside: 299 units away on the same floor is near, 300 is not.
    near_ = floorId == mapId_ && glm::distance(location, position_) < kNearUnits;
    return near_;
}

Status GiftBox::getUpdateStatus() {
    // A box that is not playable counts as played, whatever its record says.
    const Status status = playable_ ? Status{marker_.getGiftBoxStatus()} : Status::Played;
    // Nearness matters just for an open box, the one state with a separate near animation.
    // Starting again without a change would hold the loop at its first frame.
    if (status != lastStatus_ || (status == Status::Open && near_ != lastNear_)) {
        // The animations repeat forever, so the old one must be stopped before the next starts.
        nodes_.icon->stopAllActions();
        showAnimationOf(status);
    }
    lastStatus_ = status;
    lastNear_ = near_;
    return status;
}

void GiftBox::updateCaption(Status status) {
    // A new status drops the writing time as well, so the text is written at once and not in the
    // next second.
    if (!caption_ || caption_->status != status) caption_ = Caption{status, headingOf(status), std::nullopt};

    const std::time_t now = Clock::now();
    if (caption_->writtenAt == now) return;
    caption_->writtenAt = now;
    updateText(caption_->heading + countDownLine(marker_, status));
}

void GiftBox::updateText(const std::string& text) {
    nodes_.label->setVisible(!text.empty());
    nodes_.label->setString(text);
    // The size is read after the new text is set: a label of 50 by 20 gets a background of 60 by
    // 24.
    nodes_.textBackground->setContentSize(nodes_.label->getContentSize() * kBackgroundPerText);
}

void GiftBox::showAnimationOf(Status status) {
    switch (status) {
        case Status::Played: return showPlayedAnimation();
        case Status::ComingSoon: return showComingSoonAnimation();
        case Status::Open: return near_ ? showNearByAnimation() : showNormalAnimation();
    }
}

void GiftBox::showPlayedAnimation() {
    showAnimation("gift_played", 0);
}

void GiftBox::showComingSoonAnimation() {
    showAnimation("gift_coming_soon", 0);
}

void GiftBox::showNearByAnimation() {
    // The near series are numbered from 1 and the others from 0, so the near frames run from 1 to
    // 8 and the rest from 0 to 7.
    showAnimation(marker_.isZavClub() ? "zav_club_near" : "coupon_near", 1);
}

void GiftBox::showNormalAnimation() {
    showAnimation(marker_.isZavClub() ? "zav_club" : "coupon", 0);
}

void GiftBox::showAnimation(const char* series, int firstFrame) {
    std::vector<stage::SpriteFrame> frames;
    frames.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i) {
        frames.push_back(
            stage::SpriteFrame::of(formatString("%s_ani_%d@2x.png", series, firstFrame + i), kFrameRegion));
    }
    // An action first moves in the next frame, and until then the box would show a state that it is not in.
    nodes_.icon->setSpriteFrame(frames.front());
    // The frames are moved away here, so the first one has to be used before this line. One round
    // takes 8 × 0.2 = 1.6 seconds.
    nodes_.icon->runAction(stage::action::repeatForever(stage::action::animate(std::move(frames), kSecondsPerFrame)));
}

void GiftBox::setNearAnimationVisible(bool visible) {
    nodes_.nearGlow->setOpacity(visible ? stage::kOpaque : stage::kTransparent);
}

void GiftBox::setExpired() {
    // The remembered status stays, so `getUpdateStatus` starts an animation again only after the
    // status changes or, for an open box, the nearness does.
    nodes_.icon->stopAllActions();
}

}  // namespace LUM
