/*
 * Reads what the current context allows and copies an image into the bound texture, choosing
 * filters to suit. An image beyond the longest side is shrunk and handed to the same function
 * again, so the upload itself starts only once the size fits. Both functions talk to GL and need a
 * current context.
 */
#include "stage/gl/TextureUpload.h"

#include <algorithm>
#include <string_view>

#include <GLES2/gl2.h>

#include "stage/services/ImageScaling.h"

namespace stage {
namespace {

/// What every ES 2 context can do.
constexpr int kLeastLongestSide = 64;

bool mentions(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

// 8 & 7 is 0, while 6 & 5 is 4. Zero passes too.
bool isPowerOfTwo(int value) {
    return (value & (value - 1)) == 0;
}

}  // namespace

TextureLimits TextureLimits::query() {
    GLint longestSide = 0;
    // Should GL write nothing, the 0 is raised to 64 below.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    return {std::max(longestSide, kLeastLongestSide),
            mentions(GL_VERSION, "OpenGL ES 3") || mentions(GL_EXTENSIONS, "GL_OES_texture_npot")};
}

void uploadTexture(const Image& image, const TextureLimits& limits) {
    if (const PixelLimit limit{limits.longestSide, limits.longestSide}; !fitsWithin(image, limit)) {
        return uploadTexture(shrink(image, limit), limits);
    }

    // Rows of four-byte pixels are multiples of this, so GL expects no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, Image::kBytesPerPixel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    const bool mipmaps = limits.mipmapsAtAnySize || (isPowerOfTwo(image.width) && isPowerOfTwo(image.height));
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A mipmap filter without mipmaps makes the texture incomplete, and it would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace stage
