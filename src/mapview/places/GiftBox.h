#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "data/records/GiftboxMarker.h"
#include "stage/draw/Sprite.h"
#include "stage/input/Touch.h"
#include "stage/text/Label.h"

namespace LUM {

/// Ties the nodes drawn for one gift box to its record, and chooses its animation and its caption.
class GiftBox : public Ref {
public:
    /// The numbers are the host's.
    enum class Status { ComingSoon = 0, Open = 1, Played = 3 };

    struct Nodes {
        RefPtr<stage::Node> region;  ///< Its content rectangle is the touch region, and it holds the others.
        RefPtr<stage::Node> nearGlow;
        RefPtr<stage::Sprite> icon;
        RefPtr<stage::Node> textBackground;
        RefPtr<stage::Label> label;
    };

    static constexpr float kSecondsPerFrame = 0.2F;

    /// `position` is in floor-plan units.
    static RefPtr<GiftBox> create(int id, Nodes nodes, stage::Vec2 position, int mapId, Data::GiftboxMarker marker);

    GiftBox(int id, Nodes nodes, stage::Vec2 position, int mapId, Data::GiftboxMarker marker);

    int giftBoxId() const { return giftBoxId_; }
    const Data::GiftboxMarker& marker() const { return marker_; }
    const Nodes& nodes() const { return nodes_; }
    stage::Node* regionNode() const { return nodes_.region; }

    void setPlayable(bool playable) { playable_ = playable; }
    bool isInsideMapScaleRange() const { return insideMapScaleRange_; }
    void setInsideMapScaleRange(bool inside) { insideMapScaleRange_ = inside; }

    /// Whether or not the box is visible.
    bool isIntersectedRegion(const stage::Touch& touch) const;
    /// Remembers the answer for the animation.
    bool isNear(stage::Vec2 location, int floorId);
    /// Also starts the animation that fits, unless it is running.
    Status getUpdateStatus();

    /// Writes the text that fits the status. The host is asked for a text only when the status is new.
    void updateCaption(Status status);
    void updateText(const std::string& text);

    // These leave running what runs already.
    void showPlayedAnimation();
    void showComingSoonAnimation();
    void showNearByAnimation();
    void showNormalAnimation();
    /// An active box looks no different.
    void showActiveAnimation() {}

    void setNearAnimationVisible(bool visible);
    /// Freezes the picture.
    void setExpired();

private:
    struct Caption {
        Status status;
        std::string heading;
        std::optional<std::time_t> writtenAt;
    };

    void showAnimationOf(Status status);
    void showAnimation(const char* series, int firstFrame);

    int giftBoxId_;
    int mapId_;
    stage::Vec2 position_;
    Data::GiftboxMarker marker_;
    Nodes nodes_;

    bool playable_ = false;
    bool near_ = false;
    bool insideMapScaleRange_ = false;

    // What the running animation shows.
    std::optional<Status> lastStatus_;
    bool lastNear_ = false;

    std::optional<Caption> caption_;
};

}  // namespace LUM
