#pragma once

#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_blob_t;
struct hb_font_t;

namespace stage {

/// One font file, open for shaping and for drawing. It has no size: both work in the font's own units.
class Font {
public:
    /// A missing or damaged file gives null and one error in the log. Of a collection, the first font is taken.
    static std::shared_ptr<const Font> open(const std::string& path);

    /// As in "Roboto".
    std::string family() const;
    bool hasGlyphFor(char32_t character) const;
    float unitsPerEm() const;

    hb_font_t* shaper() const { return shaper_.get(); }
    FT_FaceRec_* outlines() const { return outlines_; }

private:
    std::shared_ptr<hb_blob_t> file_;  ///< The others read from it, so it must go last.
    std::shared_ptr<hb_font_t> shaper_;
    std::shared_ptr<FT_LibraryRec_> library_;  ///< Owns `outlines_`.
    FT_FaceRec_* outlines_ = nullptr;
};

/// In fallback order.
using FontList = std::vector<std::shared_ptr<const Font>>;

}  // namespace stage
