/*
 * Shows one `SpriteFrame` over the node's content size. Names become textures and textures become
 * frames, so every later change of image ends in `setSpriteFrame`, while `draw` also records
 * whether the sprite was in view.
 */
#include "stage/draw/Sprite.h"

#include <utility>

#include "stage/draw/Canvas.h"
#include "stage/draw/TextureCache.h"

namespace stage {

Sprite::Sprite() : Sprite(RefPtr<Texture>()) {}

Sprite::Sprite(std::string_view imageName) : Sprite(textures().get(imageName)) {}

Sprite::Sprite(RefPtr<Texture> texture) : frame_(SpriteFrame::of(std::move(texture))) {
    setAnchorPoint(anchor::kCentre);
    Node::setContentSize(frame_.region.size());
}

void Sprite::setImage(std::string_view imageName) {
    setTexture(textures().get(imageName));
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    setSpriteFrame(SpriteFrame::of(std::move(texture)));
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    // Returning here also keeps a content size that was set after the image.
    if (frame == frame_) return;
    frame_ = frame;
    setContentSize(frame_.region.size());
}

void Sprite::draw(Canvas& canvas, const Placement& at) {
    const Rect rect = Rect::of(getContentSize());
    // Without a texture the view test still runs, so `isInView` stays up to date for containers.
    inView_ = frame_.texture ? canvas.drawImage(at, *frame_.texture, frame_.region, rect) : canvas.isInView(at, rect);
}

}  // namespace stage
