/*
 * Draws one beacon as an icon with a text label above it and recolours both as readings come in.
 * `init` must run first, because the other methods write to the sprite and label that it makes.
 * `setBeaconStatus` handles the colours and `config` the text, and neither touches the other's
 * part.
 */
#include "mapview/debug/BeaconNode.h"

#include "base/Text.h"

namespace LUM {
namespace {

constexpr float kScale = 0.08F;
constexpr float kFontSize = 6;
constexpr const char* kUnknown = "n/a";

}  // namespace

bool BeaconNode::init() {
    beaconIcon_ = stage::Sprite::create("beacon_icon@2x.png");
    beaconIcon_->setScale(kScale);
    addChild(beaconIcon_);

    infoLabel_ = stage::Label::create(
        "N/A", {"Arial", kFontSize, {}, stage::HorizontalAlignment::Centre, stage::VerticalAlignment::Centre});
    infoLabel_->setScale(kScale);
    infoLabel_->setPosition({0, beaconIcon_->getContentSize().height * kScale});
    infoLabel_->setTextColor(stage::color::kGrey);
    addChild(infoLabel_);

    beaconIcon_->setColor(stage::color::kGrey);
    return true;
}

void BeaconNode::setBeaconStatus(BeaconStatus status) {
    using namespace stage::color;
    // Positioning turns icon and label red, InRange gives a yellow icon with a red label, and
    // OutOfRange turns both grey.
    const bool isHeard = status == BeaconStatus::InRange || status == BeaconStatus::Positioning;
    enable_ = status != BeaconStatus::OutOfRange;
    beaconIcon_->setColor(status == BeaconStatus::InRange ? kYellow : isHeard ? kRed : kGrey);
    infoLabel_->setColor(isHeard ? kRed : kGrey);
}

// A name "A", number 7, signal -70 and distance 2.5 give the lines "A", "7" and "-70(2.5)". With
// both readings 0 the last line is "n/a(n/a)".
void BeaconNode::config(const std::string& name, int number, int signal, float distance) {
    if (!name.empty()) beaconName_ = name;
    const std::string signalText = signal == 0 ? kUnknown : std::to_string(signal);
    const std::string distanceText = distance == 0 ? kUnknown : formatString("%.01f", distance);
    infoLabel_->setString(
        formatString("%s\n%d\n%s(%s)", beaconName_.c_str(), number, signalText.c_str(), distanceText.c_str()));
}

}  // namespace LUM
