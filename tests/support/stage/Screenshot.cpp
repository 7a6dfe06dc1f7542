/*
 * Answers questions about a frame's pixels in the window's points, so that tests do not depend on
 * the pixel density. Areas are turned into pixel ranges in one place, which counting, filling and
 * bounds all go through with a filter for the colours. Pixels are kept as GL delivers them, bottom
 * row first and with premultiplied alpha; only writing a PNG turns them over and undoes the
 * premultiplication.
 */
#include "support/stage/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>

#include "base/Numbers.h"
#include "base/Text.h"
#include "stage/services/Files.h"
#include "support/stage/TestImages.h"

namespace stage {

// Both operators stand in the namespace of their types, where argument-dependent lookup finds them
// when a failed expectation prints its values.
std::ostream& operator<<(std::ostream& out, Color color) {
    return out << LUM::formatString("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << LUM::formatString("%g x %g at (%g, %g)", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace stage

namespace LUM::test {

using stage::Color;
using stage::Rect;
using stage::Vec2;

namespace {

Color unpremultiply(Color color) {
    // A transparent pixel has no alpha to divide by. For others, with kOpaque at 255, a red of 64
    // at alpha 128 becomes 64 * 255 / 128 = 127.
    if (color.a == stage::kTransparent) return color;
    const auto scale = [&](int channel) { return saturatingCast<std::uint8_t>(channel * stage::kOpaque / color.a); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace

bool isNear(Color a, Color b, int tolerance) {
    // The channel that differs most decides, alpha included, and a difference equal to the
    // tolerance still passes.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

Screenshot::Filter Screenshot::like(Color color, int tolerance) {
    // Captures by value, so the filter can outlive the arguments.
    return [=](Color pixel) { return isNear(pixel, color, tolerance); };
}

Screenshot::Filter Screenshot::unlike(Color color, int tolerance) {
    return std::not_fn(like(color, tolerance));
}

Screenshot::Screenshot(int width, int height, std::vector<Color> pixels, stage::Size window)
    : width_(width),
      height_(height),
      pixels_(std::move(pixels)),
      window_(window),
      pixelsPerPoint_(Vec2(width, height) / window.toVec2()) {}

Color Screenshot::pixel(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) throw std::out_of_range(formatString("No pixel %d, %d", x, y));
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Screenshot::at(Vec2 point) const {
    // At 2 pixels a point, (10.5, 3) is pixel (21, 6). Rounding down, not towards zero, turns a
    // point just below 0 into pixel -1, which throws.
    const Vec2 place = glm::floor(point * pixelsPerPoint_);
    return pixel(saturatingCast<int>(place.x), saturatingCast<int>(place.y));
}

int Screenshot::count(const Filter& filter, const Rect& area) const {
    int total = 0;
    forEachPixel(area, [&](int x, int y) { total += filter(pixel(x, y)); });
    return total;
}

bool Screenshot::isFilled(const Rect& area, Color color, int tolerance) const {
    // The first count makes an area without pixels, such as one outside the window, count as not
    // filled.
    return count(like(color, tolerance), area) > 0 && count(unlike(color, tolerance), area) == 0;
}

Rect Screenshot::bounds(const Filter& filter, const Rect& area) const {
    // Starts inside out, so the first match sets both corners. The upper corner is exclusive:
    // pixel (4, 6) alone gives 4 to 5 and 6 to 7, or at 2 pixels a point a rectangle of 0.5 by 0.5
    // at (2, 3). It stays 0 only without a match.
    Vec2 lowest(width_, height_);
    Vec2 highest(0);
    forEachPixel(area, [&](int x, int y) {
        if (!filter(pixel(x, y))) return;
        lowest = glm::min(lowest, Vec2(x, y));
        highest = glm::max(highest, Vec2(x + 1, y + 1));
    });
    if (highest.x == 0) return {};
    const Vec2 origin = lowest / pixelsPerPoint_;
    const Vec2 size = (highest - lowest) / pixelsPerPoint_;
    return {origin.x, origin.y, size.x, size.y};
}

bool Screenshot::writePng(const std::string& path) const {
    // PNG stores the top row first and straight alpha, hence the mirrored y and the conversion.
    const auto colorAt = [this](int x, int y) { return unpremultiply(pixel(x, height_ - 1 - y)); };
    return stage::writeFile(std::filesystem::absolute(path), pngOf(paintImage(width_, height_, colorAt)));
}

void Screenshot::save(const std::string& name) const {
    const char* folder = std::getenv("QELMAP_PICTURES");
    // Without a folder in the environment, saving does nothing.
    if (!folder || !*folder) return;
    const std::string path = formatString("%s/%s.png", folder, name.c_str());
    if (!writePng(path)) throw std::runtime_error("Cannot write " + path);
}

void Screenshot::forEachPixel(const Rect& area, const std::function<void(int, int)>& visit) const {
    const auto firstPixelFrom = [this](Vec2 point) {
        // A pixel belongs to an area if its centre does. At one pixel a point, 1.25 to 2.25 gives
        // ceil(0.75) = 1 to ceil(1.75) = 2, so just pixel 1. Adjoining areas therefore share no
        // pixel and leave none out, and the clamp keeps every visit inside the image.
        return glm::ivec2(glm::clamp(glm::ceil(point * pixelsPerPoint_ - 0.5F), Vec2(0), Vec2(width_, height_)));
    };
    const glm::ivec2 first = firstPixelFrom({area.x, area.y});
    const glm::ivec2 end = firstPixelFrom({area.x + area.width, area.y + area.height});
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) visit(x, y);
    }
}

}  // namespace LUM::test
