#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "stage/Color.h"
#include "stage/Geometry.h"

namespace stage {

std::ostream& operator<<(std::ostream& out, Color color);
std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace stage

namespace LUM::test {

constexpr int kColorTolerance = 3;

/// Whether no channel differs by more than `tolerance`.
bool isNear(stage::Color a, stage::Color b, int tolerance = kColorTolerance);

/// A frame as it was drawn, premultiplied. Places are in window points, with y upwards.
class Screenshot {
public:
    using Filter = std::function<bool(stage::Color)>;

    static Filter like(stage::Color color, int tolerance = kColorTolerance);
    static Filter unlike(stage::Color color, int tolerance = kColorTolerance);

    /// The bottom row comes first.
    Screenshot(int width, int height, std::vector<stage::Color> pixels, stage::Size window);

    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }

    /// These two throw outside the window.
    stage::Color pixel(int x, int y) const;
    stage::Color at(stage::Vec2 point) const;

    // A pixel belongs to an area when its centre does.

    int count(const Filter& filter) const { return count(filter, stage::Rect::of(window_)); }
    int count(const Filter& filter, const stage::Rect& area) const;
    /// False for an area without pixels.
    bool isFilled(const stage::Rect& area, stage::Color color, int tolerance = kColorTolerance) const;
    /// The smallest rectangle around the pixels that pass; all zero when none does.
    stage::Rect bounds(const Filter& filter) const { return bounds(filter, stage::Rect::of(window_)); }
    stage::Rect bounds(const Filter& filter, const stage::Rect& area) const;

    bool operator==(const Screenshot& other) const { return width_ == other.width_ && pixels_ == other.pixels_; }
    bool operator!=(const Screenshot& other) const { return !(*this == other); }

    bool writePng(const std::string& path) const;
    /// Writes `name`.png to the folder that the environment variable QELMAP_PICTURES names, if it is set.
    void save(const std::string& name) const;

private:
    void forEachPixel(const stage::Rect& area, const std::function<void(int x, int y)>& visit) const;

    int width_;
    int height_;
    std::vector<stage::Color> pixels_;
    stage::Size window_;
    stage::Vec2 pixelsPerPoint_;
};

}  // namespace LUM::test
