#include "stage/text/Label.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "stage/draw/Canvas.h"

namespace stage {
namespace {

constexpr std::string_view kUnseenTimer = "<unseen>";
/// A texture goes when a whole such time has passed without it being drawn.
constexpr float kUnseenSeconds = 5;
/// Finer than any screen. A host that reports an absurd surface gets stretched text, not gigabytes of textures.
constexpr float kMostPixelsPerPoint = 8;

}  // namespace

RefPtr<Label> Label::create(std::string text, TextFormat format) {
    return stage::create<Label>(std::move(text), std::move(format));
}

Label::Label(std::string text, TextFormat format) : text_(std::move(text)), format_(std::move(format)) {
    setAnchorPoint(anchor::kCentre);
}

template <typename Field, typename Value>
void Label::changeLayout(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    generousSize_.reset();
    layout_.reset();
    picture_.reset();
    invalidateTransform();
    if (onResize_) onResize_();
}

void Label::setString(std::string_view text) {
    changeLayout(text_, text);
}

void Label::setFontSize(float points) {
    changeLayout(format_.fontSize, points);
}

void Label::setDimensions(Size dimensions) {
    changeLayout(format_.dimensions, dimensions);
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    changeLayout(format_.horizontal, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    changeLayout(format_.vertical, alignment);
}

void Label::setOverflow(Overflow overflow) {
    changeLayout(format_.overflow, overflow);
}

// Plain letters are rasterised in white and tinted as they are drawn. With an outline there are two colours, so both
// are in the texture.
void Label::setTextColor(Color color) {
    if (std::exchange(textColor_, color) != color && hasOutline()) picture_.reset();
}

void Label::setOutline(Color color, float width) {
    if (color == outline_.color && width == outline_.width) return;
    outline_ = {color, width};
    picture_.reset();
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = layOutText(text_, format_);
    return *layout_;
}

bool Label::mayBeSeen(const Canvas& canvas, Color tint) const {
    if (!getChildren().empty() || !getParent()) return true;
    if (tint.a == kTransparent) return false;
    if (layout_) return true;

    // However it is turned, the label stays within this reach of its position.
    if (!generousSize_) generousSize_ = generousTextSize(text_, format_);
    const Vec2 extent = generousSize_->toVec2() * (1.0F + glm::abs(getAnchorPoint()));
    const float reach = glm::length(extent * getScaleXY());
    const Vec2 corner = getPosition() - reach;
    const Placement inParent{getParent()->getNodeToWorldTransform(), tint, getGlobalZOrder()};
    return canvas.isInView(inParent, {corner.x, corner.y, 2 * reach, 2 * reach});
}

Rect Label::inkBounds() const {
    const Rect lines = layout().lineBounds;
    // Accents, tails and slanted letters stick out of their lines a little.
    const float margin = layout().fontSize / 2 + (hasOutline() ? outline_.width : 0);
    return {lines.x - margin, lines.y - margin, lines.width + 2 * margin, lines.height + 2 * margin};
}

void Label::draw(Canvas& canvas, const Placement& at) {
    const Placement tinted{at.world, hasOutline() ? at.tint : at.tint * textColor_, at.globalZ};
    if (tinted.tint.a == kTransparent || layout().glyphs.empty() || !canvas.isInView(at, inkBounds())) return;

    const float pixelsPerPoint = std::min(canvas.pixelsPerPoint(), kMostPixelsPerPoint);
    if (!picture_ || picture_->pixelsPerPoint != pixelsPerPoint) makePicture(pixelsPerPoint);
    picture_->wasSeen = true;
    if (picture_->texture) canvas.drawCrispImage(tinted, *picture_->texture, picture_->origin);
}

void Label::makePicture(float pixelsPerPoint) {
    Picture picture;
    picture.pixelsPerPoint = pixelsPerPoint;
    if (auto text = rasteriseText(layout(), hasOutline() ? textColor_ : color::kWhite, outline_, pixelsPerPoint)) {
        picture.texture = Texture::create(std::move(text->image), pixelsPerPoint);
        picture.origin = text->origin;
    }
    picture_ = std::move(picture);
    if (!isScheduled(kUnseenTimer)) schedule(kUnseenTimer, kUnseenSeconds, [this](float) { dropPictureIfUnseen(); });
}

void Label::dropPictureIfUnseen() {
    if (!picture_ || !std::exchange(picture_->wasSeen, false)) dropPicture();
}

void Label::dropPicture() {
    picture_.reset();
    unschedule(kUnseenTimer);
}

}  // namespace stage
