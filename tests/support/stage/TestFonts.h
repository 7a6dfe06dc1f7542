/*
 * Hands the stage's font service a Latin and a Chinese font, in that order, by absolute system
 * paths.
 */
#pragma once

#include "stage/text/Fonts.h"

namespace LUM::test {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

inline void loadTestFonts() {
    stage::fonts().load({kLatinFont, kChineseFont});
}

}  // namespace LUM::test
