#include "stage/gl/TextureUpload.h"

#include <algorithm>
#include <string_view>

#include <GLES2/gl2.h>

namespace stage {
namespace {

/// What every ES 2 context can do.
constexpr int kLeastLongestSide = 64;

bool mentions(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

bool isPowerOfTwo(int value) {
    return (value & (value - 1)) == 0;
}

/// Halves each side that is longer than `longestSide`.
Image halve(const Image& image, int longestSide) {
    const int stepX = image.width > longestSide ? 2 : 1;
    const int stepY = image.height > longestSide ? 2 : 1;
    const auto channelAt = [&](int x, int y, int channel) {
        const std::size_t row = std::min(y, image.height - 1);
        return image.pixels[(row * image.width + std::min(x, image.width - 1)) * Image::kBytesPerPixel + channel];
    };

    Image result{(image.width + stepX - 1) / stepX, (image.height + stepY - 1) / stepY, {}};
    result.pixels.reserve(static_cast<std::size_t>(result.width) * result.height * Image::kBytesPerPixel);
    for (int top = 0; top < image.height; top += stepY) {
        for (int left = 0; left < image.width; left += stepX) {
            const int right = left + stepX - 1;
            const int bottom = top + stepY - 1;
            for (int channel = 0; channel < Image::kBytesPerPixel; ++channel) {
                const int sum = channelAt(left, top, channel) + channelAt(right, top, channel) +
                                channelAt(left, bottom, channel) + channelAt(right, bottom, channel);
                result.pixels.push_back((sum + 2) / 4);
            }
        }
    }
    return result;
}

}  // namespace

TextureLimits TextureLimits::query() {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    return {std::max(longestSide, kLeastLongestSide),
            mentions(GL_VERSION, "OpenGL ES 3") || mentions(GL_EXTENSIONS, "GL_OES_texture_npot")};
}

void uploadTexture(const Image& image, const TextureLimits& limits) {
    if (std::max(image.width, image.height) > limits.longestSide) {
        uploadTexture(halve(image, limits.longestSide), limits);
        return;
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, Image::kBytesPerPixel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    const bool mipmaps = limits.mipmapsAtAnySize || (isPowerOfTwo(image.width) && isPowerOfTwo(image.height));
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace stage
