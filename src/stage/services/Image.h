#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Pixels of four bytes (red, green, blue, alpha; premultiplied), the top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The most pixels that an image may have along each of its sides. A limit below 1 counts as 1.
struct PixelLimit {
    int width = 0;
    int height = 0;

    bool operator==(const PixelLimit& other) const { return width == other.width && height == other.height; }
    bool operator!=(const PixelLimit& other) const { return !(*this == other); }
};

/// The most pixels that `decodeImage` accepts: 128 MiB of them.
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{8192} * 4096;

/// Decodes a PNG or a JPEG, on any thread. A damaged, truncated or enormous one gives nothing and one error in the log,
/// under `name`.
///
/// With a limit, a side that is over it is halved as `shrink` does it. The rows are shrunk as they are decoded, unless
/// the file is interlaced, so the whole of a large image is never in memory.
std::optional<Image> decodeImage(std::string_view bytes, const std::string& name,
                                 std::optional<PixelLimit> limit = std::nullopt);

}  // namespace stage
