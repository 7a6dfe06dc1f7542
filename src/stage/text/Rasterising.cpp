#include "stage/text/Rasterising.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "base/Containers.h"
#include "stage/text/TextCounters.h"

namespace stage {
namespace {

constexpr float kSubpixels = 64;      ///< FreeType's lengths are in 64ths of a pixel.
constexpr float kMatrixUnit = 65536;  ///< Its factors are in 65536ths.
/// Clear pixels around the ink, so that the edge of a turned or scaled label is smooth.
constexpr int kMargin = 1;

/// A glyph's contour in its place, in pixels from the layout's bottom left. Null where it has none.
using Shape = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

FT_Outline& contourOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

/// Unhinted, so that a text is as wide at any density as it was laid out. The baseline is put on a whole pixel.
Shape shapeOf(const TextLayout::Glyph& glyph, float fontSize, float pixelsPerPoint) {
    FT_Face face = glyph.font->outlines();
    FT_Glyph copy = nullptr;
    const bool hasContour = FT_Load_Glyph(face, glyph.id, FT_LOAD_NO_SCALE) == 0 &&
                            face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_points > 0;
    if (!hasContour || FT_Get_Glyph(face->glyph, &copy) != 0) return {nullptr, FT_Done_Glyph};

    const FT_Fixed scale = std::lround(fontSize * pixelsPerPoint / glyph.font->unitsPerEm() * kSubpixels * kMatrixUnit);
    FT_Matrix matrix{scale, 0, 0, scale};
    const Vec2 origin = glyph.origin * pixelsPerPoint;
    FT_Vector shift{std::lround(origin.x * kSubpixels), std::lround(std::round(origin.y) * kSubpixels)};
    FT_Glyph_Transform(copy, &matrix, &shift);
    return {copy, FT_Done_Glyph};
}

/// The shape grown by `pixels` on every side.
Shape widened(const Shape& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(shape->library, &stroker) != 0) return {nullptr, FT_Done_Glyph};
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = shape.get();
    const bool done = FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/0) == 0;
    FT_Stroker_Done(stroker);
    return {done ? glyph : nullptr, FT_Done_Glyph};
}

/// Whole pixels, with y growing upwards. It starts empty.
struct PixelBox {
    FT_Pos left = std::numeric_limits<int>::max();
    FT_Pos bottom = std::numeric_limits<int>::max();
    FT_Pos right = std::numeric_limits<int>::min();
    FT_Pos top = std::numeric_limits<int>::min();

    static PixelBox around(const Shape& shape) {
        FT_BBox box;
        FT_Glyph_Get_CBox(shape.get(), FT_GLYPH_BBOX_PIXELS, &box);
        return {box.xMin, box.yMin, box.xMax, box.yMax};
    }

    bool empty() const { return left >= right || bottom >= top; }
    int width() const { return static_cast<int>(right - left); }
    int height() const { return static_cast<int>(top - bottom); }

    PixelBox grownBy(FT_Pos pixels) const { return {left - pixels, bottom - pixels, right + pixels, top + pixels}; }
    PixelBox joinedWith(const PixelBox& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    PixelBox cutTo(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

/// How much of each pixel of a box is under ink.
class Coverage {
public:
    explicit Coverage(const PixelBox& box)
        : box_(box), values_(static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height())) {}

    /// It moves the shape, which is of no further use.
    void add(const Shape& shape) {
        FT_Raster_Params parameters{};
        parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        parameters.gray_spans = addSpans;
        parameters.user = this;
        parameters.clip_box = {0, 0, box_.width(), box_.height()};

        // Spans have 16 bits for x, so they are counted from the box's corner.
        const auto subpixels = static_cast<FT_Pos>(kSubpixels);
        FT_Outline_Translate(&contourOf(shape), -box_.left * subpixels, -box_.bottom * subpixels);
        FT_Outline_Render(shape->library, &contourOf(shape), &parameters);
    }

    /// From the top left.
    std::uint8_t at(int x, int row) const { return values_[index(x, box_.height() - 1 - row)]; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * box_.width() + x; }

    static void addSpans(int y, int count, const FT_Span* spans, void* user) {
        auto& self = *static_cast<Coverage*>(user);
        for (const FT_Span* span = spans; span != spans + count; ++span) {
            for (int x = span->x; x < span->x + span->len; ++x) {
                std::uint8_t& value = self.values_[self.index(x, y)];
                value = std::min<int>(value + span->coverage, kOpaque);
            }
        }
    }

    PixelBox box_;
    std::vector<std::uint8_t> values_;
};

/// The part of the ink that goes into the image.
PixelBox shownPart(PixelBox ink, const TextLayout& layout, float pixelsPerPoint) {
    if (layout.isClamped) {
        const Size box = layout.size * pixelsPerPoint;
        ink = ink.cutTo({0, 0, std::lround(box.width), std::lround(box.height)});
    }
    constexpr int kMaxSide = kMaxTextImagePixels - 2 * kMargin;
    return ink.cutTo({ink.left, ink.top - kMaxSide, ink.left + kMaxSide, ink.top});
}

/// Lays `color` over the image, inside its margin.
void paint(Image& image, const Coverage& coverage, Color color) {
    for (int row = 0; row < image.height - 2 * kMargin; ++row) {
        const std::size_t first = static_cast<std::size_t>(row + kMargin) * image.width + kMargin;
        std::uint8_t* pixel = &image.pixels[first * Image::kBytesPerPixel];
        for (int x = 0; x < image.width - 2 * kMargin; ++x, pixel += Image::kBytesPerPixel) {
            const auto alpha = static_cast<std::uint8_t>(coverage.at(x, row) * color.a / kOpaque);
            if (alpha == 0) continue;
            const auto blend = [alpha](int over, int under) {
                return static_cast<std::uint8_t>((over * alpha + under * (kOpaque - alpha) + kOpaque / 2) / kOpaque);
            };
            pixel[0] = blend(color.r, pixel[0]);
            pixel[1] = blend(color.g, pixel[1]);
            pixel[2] = blend(color.b, pixel[2]);
            pixel[3] = blend(kOpaque, pixel[3]);
        }
    }
}

/// Paints the shapes, each widened by `band` pixels when that is positive, and only within `box`.
void paintShapes(Image& image, const PixelBox& box, const std::vector<Shape>& shapes, float band, Color color) {
    Coverage coverage(box);
    for (const Shape& shape : shapes) {
        if (band <= 0) {
            coverage.add(shape);
        } else if (const Shape wide = widened(shape, band)) {
            coverage.add(wide);
        }
    }
    paint(image, coverage, color);
}

Image clearImage(const PixelBox& box) {
    const std::size_t pixels = static_cast<std::size_t>(box.width()) * box.height();
    return {box.width(), box.height(), std::vector<std::uint8_t>(pixels * Image::kBytesPerPixel)};
}

}  // namespace

std::optional<TextImage> rasteriseText(const TextLayout& layout, Color color, TextOutline outline,
                                       float pixelsPerPoint) {
    if (layout.glyphs.empty() || !std::isnormal(pixelsPerPoint) || pixelsPerPoint < 0) return std::nullopt;
    ++textCounters().rasterisations;

    const float band = outline.width > 0 ? std::min(outline.width, layout.fontSize) * pixelsPerPoint : 0;
    const auto inkOf = [band](const Shape& shape) {
        return PixelBox::around(shape).grownBy(std::lround(std::ceil(band)));
    };

    std::vector<Shape> shapes;
    PixelBox ink;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (Shape shape = shapeOf(glyph, layout.fontSize, pixelsPerPoint)) {
            ink = ink.joinedWith(inkOf(shape));
            shapes.push_back(std::move(shape));
        }
    }
    if (ink.empty()) return std::nullopt;
    const PixelBox shown = shownPart(ink, layout, pixelsPerPoint);
    if (shown.empty()) return std::nullopt;
    LUM::eraseIf(shapes, [&](const Shape& shape) { return inkOf(shape).cutTo(shown).empty(); });

    const PixelBox framed = shown.grownBy(kMargin);
    TextImage result{clearImage(framed), Vec2(framed.left, framed.bottom) / pixelsPerPoint};
    if (band > 0) paintShapes(result.image, shown, shapes, band, outline.color);
    paintShapes(result.image, shown, shapes, 0, color);
    return result;
}

}  // namespace stage
