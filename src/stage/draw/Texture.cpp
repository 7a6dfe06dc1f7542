/*
 * Holds an image's measurements for good, but its pixels only as long as they are needed. The
 * constructor measures the image and adds it to a global tally, which the destructor takes back;
 * `providePixels` later lends the pixels out for upload.
 */
#include "stage/draw/Texture.h"

#include <utility>

#include "stage/Color.h"

namespace stage {
namespace {

Texture::Usage liveTextures;

bool isRimSolid(const Image& image) {
    int balance = 0;
    const auto weigh = [&](std::size_t x, std::size_t y) {
        // Alpha is the last byte of a pixel. With four bytes a pixel and a width of 10, the pixel
        // at (2, 1) has it at (10 + 2 + 1) * 4 - 1 = 51.
        const std::uint8_t alpha = image.pixels[(y * image.width + x + 1) * Image::kBytesPerPixel - 1];
        // Fully transparent pixels have no vote. Corners vote twice, and a tie counts as not
        // solid.
        if (alpha != kTransparent) balance += alpha == kOpaque ? 1 : -1;
    };
    for (int x = 0; x < image.width; ++x) {
        weigh(x, 0);
        weigh(x, image.height - 1);
    }
    for (int y = 0; y < image.height; ++y) {
        weigh(0, y);
        weigh(image.width - 1, y);
    }
    return balance > 0;
}

}  // namespace

RefPtr<Texture> Texture::create(Image image, float pixelsPerPoint) {
    return makeRef<Texture>(std::move(image), pixelsPerPoint, nullptr);
}

Texture::Usage Texture::usage() {
    return liveTextures;
}

Texture::Texture(Image image, float pixelsPerPoint, Source source)
    : source_(std::move(source)),
      pixelSize_{static_cast<float>(image.width), static_cast<float>(image.height)},
      size_{pixelSize_.width / pixelsPerPoint, pixelSize_.height / pixelsPerPoint},
      bytes_(image.pixels.size()),
      solidRim_(bytes_ > 0 && isRimSolid(image)) {
    // The move comes last because the initializers above still read `image`. An image without
    // pixels leaves `image_` empty, so a source is asked at the first upload.
    if (bytes_ > 0) image_ = std::move(image);
    ++liveTextures.count;
    liveTextures.bytes += bytes_;
}

Texture::~Texture() {
    --liveTextures.count;
    liveTextures.bytes -= bytes_;
}

void Texture::providePixels(const std::function<void(const Image&)>& upload) {
    if (!image_ && source_) image_ = source_();
    if (image_) upload(*image_);
    // With a source the copy is dropped after use, and the next call makes it again. Without one
    // it stays, as nothing could replace it.
    if (source_) image_.reset();
}

}  // namespace stage
