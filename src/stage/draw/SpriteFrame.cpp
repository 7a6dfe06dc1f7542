/*
 * Builds frames from a texture, taken whole, or from an image name and a region, which is stored
 * unchecked.
 */
#include "stage/draw/SpriteFrame.h"

#include <utility>

#include "stage/draw/TextureCache.h"

namespace stage {

SpriteFrame SpriteFrame::of(RefPtr<Texture> texture) {
    // The size has to be read before `texture` is moved into the result.
    const Rect region = texture ? Rect::of(texture->getSize()) : Rect{};
    return {std::move(texture), region};
}

SpriteFrame SpriteFrame::of(std::string_view imageName, const Rect& region) {
    return {textures().get(imageName), region};
}

}  // namespace stage
