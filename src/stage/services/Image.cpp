#include "stage/services/Image.h"

#include <new>

#include "base/Log.h"
#include "base/Text.h"
#include "stage/services/ImageFormats.h"

namespace stage {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

bool beginsWith(std::string_view bytes, std::string_view signature) {
    return bytes.substr(0, signature.size()) == signature;
}

void premultiply(Image& image) {
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const std::uint8_t alpha = pixel[3];
        if (alpha == UINT8_MAX) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = multiplyChannels(pixel[channel], alpha);
    }
}

bool decode(std::string_view bytes, Image& image, std::string& reason) {
    if (beginsWith(bytes, kPngSignature)) return decodePng(bytes, image, reason);
    if (beginsWith(bytes, kJpegSignature)) return decodeJpeg(bytes, image, reason);
    reason = "it is neither a PNG nor a JPEG";
    return false;
}

}  // namespace

bool allocatePixels(std::uint32_t width, std::uint32_t height, Image& image, std::string& reason) {
    const std::uint64_t count = std::uint64_t{width} * height;
    if (count > kMaxImagePixels) {
        reason = LUM::formatString("%u x %u pixels are too many", width, height);
        return false;
    }
    try {
        image.pixels.resize(count * Image::kBytesPerPixel);
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory";
        return false;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

std::optional<Image> decodeImage(std::string_view bytes, const std::string& name) {
    Image image;
    if (std::string reason; !decode(bytes, image, reason)) {
        LUM::logError("Cannot decode the image %s: %s", name.c_str(), reason.c_str());
        return std::nullopt;
    }
    premultiply(image);
    return image;
}

}  // namespace stage
