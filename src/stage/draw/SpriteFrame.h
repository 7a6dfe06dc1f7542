#pragma once

#include <string_view>

#include "stage/draw/Texture.h"

namespace stage {

/// What a sprite shows: a part of a texture, or nothing.
struct SpriteFrame {
    /// The whole texture, which may be null.
    static SpriteFrame of(RefPtr<Texture> texture);
    static SpriteFrame of(std::string_view imageName, const Rect& region);

    RefPtr<Texture> texture;
    Rect region;  ///< In points from the texture's top left.

    bool operator==(const SpriteFrame& other) const {
        return texture.get() == other.texture.get() && region == other.region;
    }
};

}  // namespace stage
