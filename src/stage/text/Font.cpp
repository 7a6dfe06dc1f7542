#include "stage/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "base/Log.h"

namespace stage {
namespace {

std::shared_ptr<FT_LibraryRec_> startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    return {library, FT_Done_FreeType};
}

/// Null unless the bytes are a font with outlines.
FT_Face openOutlines(FT_Library library, hb_blob_t* file) {
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &length));
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes, length, 0, &face) != 0) return nullptr;
    return FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && face->units_per_EM > 0 ? face : nullptr;
}

}  // namespace

std::shared_ptr<const Font> Font::open(const std::string& path) {
    const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy);
    if (!file) {
        LUM::logError("Cannot read the font %s", path.c_str());
        return nullptr;
    }

    auto font = std::make_shared<Font>();
    const std::shared_ptr<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    font->file_ = file;
    font->shaper_ = {hb_font_create(face.get()), hb_font_destroy};
    font->library_ = startFreeType();
    font->outlines_ = openOutlines(font->library_.get(), file.get());
    if (!font->outlines_) {
        LUM::logError("The font %s is damaged or has no outlines", path.c_str());
        return nullptr;
    }
    return font;
}

std::string Font::family() const {
    return outlines_->family_name ? outlines_->family_name : "";
}

bool Font::hasGlyphFor(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper(), character, &glyph) != 0;
}

float Font::unitsPerEm() const {
    return outlines_->units_per_EM;
}

}  // namespace stage
