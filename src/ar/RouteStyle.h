#pragma once

#include <cstdint>

#include "stage/Color.h"

/// The route's line and its arrow head are both blue on a wider white, and let the camera image through.
namespace LUM::routeStyle {

constexpr stage::Color kBlue{35, 163, 233};
constexpr std::uint8_t kBlueOpacity = 204;
constexpr std::uint8_t kWhiteOpacity = 102;

}  // namespace LUM::routeStyle
