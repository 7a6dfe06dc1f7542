/*
 * Draws one image as up to nine rectangles, so that its corners keep their size wherever they fit.
 * `slice` cuts a single axis into two caps and a middle, and `draw` calls it for the columns and
 * for the rows, then pairs the results. The cuts follow the current content size on each draw, so
 * a resize needs nothing more.
 */
#include "stage/draw/NineSliceSprite.h"

#include <algorithm>
#include <array>
#include <utility>

#include "stage/draw/Canvas.h"
#include "stage/draw/TextureCache.h"

namespace stage {
namespace {

struct Span {
    float start;
    float length;
};

/// One of three along an axis, counted from the left or from the top.
struct Slice {
    Span inImage;
    Span inNode;
};

std::array<Slice, 3> slice(float imageLength, float imagePixels, Span centre, float nodeLength) {
    const float head = std::clamp(centre.start, 0.0F, imageLength);
    // The tail gets at most what the head leaves, so `middle` cannot be negative. If an image of
    // 30 has its centre from 10 to 20, a node of 100 gets caps of 10 around 80, and a node of 10
    // gets caps of 5 around nothing.
    const float tail = std::clamp(imageLength - centre.start - centre.length, 0.0F, imageLength - head);
    const float middle = imageLength - head - tail;

    // Caps that do not fit shrink alike.
    const float fit = nodeLength < head + tail ? nodeLength / (head + tail) : 1;
    const float stretched = nodeLength - (head + tail) * fit;

    // Stretching reads from pixel centre to pixel centre, or the caps' colours would be smeared into the middle.
    const float inset = stretched > middle ? std::min(middle, imageLength / imagePixels) / 2 : 0;

    return {{{{0, head}, {0, head * fit}},
             {{head + inset, middle - 2 * inset}, {head * fit, stretched}},
             {{head + middle, tail}, {head * fit + stretched, tail * fit}}}};
}

}  // namespace

RefPtr<NineSliceSprite> NineSliceSprite::create(std::string_view imageName, std::optional<Rect> capInsets) {
    return stage::create<NineSliceSprite>(textures().get(imageName), capInsets);
}

NineSliceSprite::NineSliceSprite(RefPtr<Texture> texture, std::optional<Rect> capInsets)
    : texture_(std::move(texture)) {
    const Size size = texture_ ? texture_->getSize() : Size{};
    centre_ = capInsets.value_or(Rect{size.width / 3, size.height / 3, size.width / 3, size.height / 3});
    setAnchorPoint(anchor::kCentre);
    Node::setContentSize(size);
}

void NineSliceSprite::draw(Canvas& canvas, const Placement& at) {
    if (!texture_) return;
    const Size image = texture_->getSize();
    const Size pixels = texture_->getPixelSize();
    const Size size = getContentSize();
    const auto columns = slice(image.width, pixels.width, {centre_.x, centre_.width}, size.width);
    const auto rows = slice(image.height, pixels.height, {centre_.y, centre_.height}, size.height);

    for (const Slice& row : rows) {
        // Rows count down from the top, but the target rectangle starts at its bottom edge: in a
        // node 100 high, a top row of 10 starts at 90.
        const float bottom = size.height - row.inNode.start - row.inNode.length;
        for (const Slice& column : columns) {
            if (row.inNode.length <= 0 || column.inNode.length <= 0) continue;
            canvas.drawImage(
                at, *texture_, {column.inImage.start, row.inImage.start, column.inImage.length, row.inImage.length},
                {column.inNode.start, bottom, column.inNode.length, row.inNode.length}, Canvas::Filter::Sharp);
        }
    }
}

}  // namespace stage
