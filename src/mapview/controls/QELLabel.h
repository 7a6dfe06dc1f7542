#pragma once

#include <string>
#include <string_view>

#include "stage/text/Label.h"

namespace LUM {

/// Makes the texts of the views.
class QELLabel {
public:
    static constexpr std::string_view kBoldFont = "fonts/SanFranciscoDisplay-Bold.otf";
    static constexpr std::string_view kMediumFont = "fonts/SanFranciscoDisplay-Medium.otf";
    static constexpr std::string_view kCondensedFont = "DINNextLTPro-MediumCond.otf";

    /// The label is set in the system font, whatever `fontFile` names. A dimension of 0 follows the text.
    static RefPtr<stage::Label> createWithTTF(std::string text, std::string_view fontFile, float size,
                                              stage::Size dimensions = {},
                                              stage::HorizontalAlignment horizontal = stage::HorizontalAlignment::Left,
                                              stage::VerticalAlignment vertical = stage::VerticalAlignment::Top);
};

}  // namespace LUM
