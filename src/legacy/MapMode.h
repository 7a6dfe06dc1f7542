#pragma once

namespace LUM {

/// How the legacy view follows the user. It has nothing to do with the navigation engine's mode, `EngineMapMode`.
enum class MapMode : int {
    Free = 0,
    CompassFollow = 1,  ///< Turned to the heading, wherever the user is.
    Navigation = 2,     ///< On the user, and turned along the route.
    NavigationHeadingUp = 3,
    Locate = 4,  ///< On the user.
    LocateHeadingUp = 5,
};

namespace legacy {

constexpr bool isHeadingUp(MapMode mode) {
    return mode == MapMode::CompassFollow || mode == MapMode::NavigationHeadingUp || mode == MapMode::LocateHeadingUp;
}

constexpr bool isNavigating(MapMode mode) {
    return mode == MapMode::Navigation || mode == MapMode::NavigationHeadingUp;
}

constexpr bool endsAtATouch(MapMode mode) {
    return mode == MapMode::CompassFollow || mode == MapMode::Locate || mode == MapMode::LocateHeadingUp;
}

/// The heading-up twin of a plain mode, and the other way round. A number that is no mode stays as it is.
constexpr MapMode twinOf(MapMode mode) {
    if (mode < MapMode::Free || mode > MapMode::LocateHeadingUp) return mode;
    return static_cast<MapMode>(static_cast<int>(mode) + (isHeadingUp(mode) ? -1 : 1));
}

}  // namespace legacy
}  // namespace LUM
