#pragma once

#include "data/records/Promotion.h"
#include "stage/scene/Node.h"

namespace LUM {

/// The push banner of a promotion in the current language, faded out. Its tip stands on its position.
///
///     +---------+---------+
///     | picture | message |
///     |         | detail  |
///     +--------\ /--------+
RefPtr<stage::Node> createPromotionBanner(const Data::Promotion& promotion);

}  // namespace LUM
