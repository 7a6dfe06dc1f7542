#pragma once

#include <string>
#include <vector>

#include "stage/text/Font.h"

namespace stage {

/// The host's fonts. Without any, labels are empty.
class Fonts {
public:
    /// Takes these files, in fallback order, for all text that is shaped from now on. One that cannot be used is left
    /// out, with an error in the log.
    void load(const std::vector<std::string>& paths);

    /// All the fonts, led by that of the family `name` if there is one.
    FontList startingWith(const std::string& name) const;

private:
    FontList fonts_;
};

Fonts& fonts();

}  // namespace stage
