#include "stage/text/Fonts.h"

#include <algorithm>

#include "base/Immortal.h"
#include "base/Log.h"

namespace stage {

void Fonts::load(const std::vector<std::string>& paths) {
    if (paths.empty()) LUM::logError("No font was given, so no text will show");
    fonts_.clear();
    for (const std::string& path : paths) {
        if (auto font = Font::open(path)) fonts_.push_back(std::move(font));
    }
}

FontList Fonts::startingWith(const std::string& name) const {
    FontList list = fonts_;
    std::stable_partition(list.begin(), list.end(), [&](const auto& font) { return font->family() == name; });
    return list;
}

Fonts& fonts() {
    static LUM::Immortal<Fonts> instance;
    return *instance;
}

}  // namespace stage
