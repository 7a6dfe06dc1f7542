/*
 * Turns the bytes of a PNG or JPEG into premultiplied pixels. The leading bytes choose the
 * decoder, which calls begin once and then row and endRow for the rows it writes; finish gives the
 * image. With a shrinker, each row passes through row_ and is premultiplied in endRow. Without
 * one, rows land in image_ and are premultiplied together at the end, since the rows of an
 * interlaced image are whole only after the last pass.
 */
#include "stage/services/Image.h"

#include <new>

#include "base/Log.h"
#include "base/Text.h"
#include "stage/services/ImageFormats.h"

namespace stage {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Bytes shorter than the signature do not match, as substr stops at their end.
bool beginsWith(std::string_view bytes, std::string_view signature) {
    return bytes.substr(0, signature.size()) == signature;
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const std::uint8_t alpha = pixel[3];
        // An opaque pixel would come out unchanged. With alpha 128, a channel of 200 becomes (200
        // * 128 + 127) / 255 = 100.
        if (alpha == UINT8_MAX) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = multiplyChannels(pixel[channel], alpha);
    }
}

bool decode(std::string_view bytes, ImageTarget& target, std::string& reason) {
    if (beginsWith(bytes, kPngSignature)) return decodePng(bytes, target, reason);
    if (beginsWith(bytes, kJpegSignature)) return decodeJpeg(bytes, target, reason);
    reason = "it is neither a PNG nor a JPEG";
    return false;
}

}  // namespace

bool ImageTarget::begin(std::uint32_t width, std::uint32_t height, bool isRewritten, std::string& reason) {
    // Widened before it multiplies: in 32 bits, 65536 x 65536 would wrap to 0 and pass the check.
    const std::uint64_t count = std::uint64_t{width} * height;
    if (count > kMaxImagePixels) {
        reason = LUM::formatString("%u x %u pixels are too many", width, height);
        return false;
    }
    image_.width = static_cast<int>(width);
    image_.height = static_cast<int>(height);
    const bool isShrunkAsItComes = limit_ && !isRewritten && !fitsWithin(image_, *limit_);
    try {
        if (isShrunkAsItComes) {
            shrinker_.emplace(image_.width, image_.height, *limit_);
            row_.resize(std::size_t{width} * Image::kBytesPerPixel);
        } else {
            image_.pixels.resize(count * Image::kBytesPerPixel);
        }
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory";
        return false;
    }
    return true;
}

std::uint8_t* ImageTarget::row(std::size_t y) {
    // With a shrinker, each call gives the same buffer, so endRow must hand a row on before the
    // next one is written.
    return shrinker_ ? row_.data() : &image_.pixels[y * image_.width * Image::kBytesPerPixel];
}

void ImageTarget::endRow() {
    if (!shrinker_) return;
    premultiply(row_);
    shrinker_->add(row_.data());
}

Image ImageTarget::finish() {
    if (shrinker_) return shrinker_->take();
    premultiply(image_.pixels);
    // Only an image whose rows are rewritten can still be over the limit here: begin gave the
    // others a shrinker.
    if (limit_ && !fitsWithin(image_, *limit_)) return shrink(image_, *limit_);
    return std::move(image_);
}

std::optional<Image> decodeImage(std::string_view bytes, const std::string& name, std::optional<PixelLimit> limit) {
    ImageTarget target(limit);
    if (std::string reason; !decode(bytes, target, reason)) {
        LUM::logError("Cannot decode the image %s: %s", name.c_str(), reason.c_str());
        return std::nullopt;
    }
    return target.finish();
}

}  // namespace stage
