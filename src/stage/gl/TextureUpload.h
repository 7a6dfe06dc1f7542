#pragma once

#include "stage/services/Image.h"

namespace stage {

/// What the current context can do with textures.
struct TextureLimits {
    static TextureLimits query();

    int longestSide = 0;
    bool mipmapsAtAnySize = false;  ///< Otherwise only for sides that are powers of two.
};

/// Fills the bound texture, clamped at its edges and with mipmaps where it may have them. An image that is too large
/// is scaled down.
void uploadTexture(const Image& image, const TextureLimits& limits);

}  // namespace stage
