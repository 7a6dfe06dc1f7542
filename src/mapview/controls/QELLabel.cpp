/*
 * Builds labels of one typeface by passing the text, size, box and alignments through to the stage
 * label; the font file parameter is unnamed because nothing reads it.
 */
#include "mapview/controls/QELLabel.h"

#include <utility>

namespace LUM {
namespace {

constexpr const char* kSystemFont = "Helvetica";

}  // namespace

RefPtr<stage::Label> QELLabel::createWithTTF(std::string text, std::string_view /*fontFile*/, float size,
                                             stage::Size dimensions, stage::HorizontalAlignment horizontal,
                                             stage::VerticalAlignment vertical) {
    return stage::Label::create(std::move(text), {kSystemFont, size, dimensions, horizontal, vertical});
}

}  // namespace LUM
