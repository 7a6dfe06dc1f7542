#include "stage/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace stage {
namespace {

constexpr float kFieldOfViewRadians = glm::radians(60.0F);
constexpr float kDefaultNearPlane = 10;
/// Stands in for a window that has no size yet.
constexpr float kSmallestWindowSide = 1;

}  // namespace

Camera::Camera(Size windowSize, std::optional<ClipPlanes> planes)
    : window_{std::max(windowSize.width, kSmallestWindowSide), std::max(windowSize.height, kSmallestWindowSide)},
      eye_(window_.centre(), window_.height / 2 / std::tan(kFieldOfViewRadians / 2)),
      planes_(planes.value_or(ClipPlanes{kDefaultNearPlane, eye_.z + window_.height / 2})) {}

glm::mat4 Camera::getViewProjection() const {
    const float aspect = window_.width / window_.height;
    return glm::translate(glm::perspective(kFieldOfViewRadians, aspect, planes_.nearPlane, planes_.farPlane), -eye_);
}

std::optional<Vec2> Camera::unproject(Vec2 windowPoint, const glm::mat4& spaceToWorld) const {
    // origin + x * xAxis + y * yAxis = windowPoint + t * towardsEye, which leaves t = 0 for whatever lies flat and
    // t = 1 at the eye. Doubles keep a point on a border exactly on it.
    const glm::dvec3 onWindow(windowPoint, 0);
    const glm::dvec3 towardsEye = glm::dvec3(eye_) - onWindow;
    const glm::dmat3 axes{glm::dvec3(spaceToWorld[0]), glm::dvec3(spaceToWorld[1]), -towardsEye};
    const glm::dvec3 offset = onWindow - glm::dvec3(spaceToWorld[3]);

    const double determinant = glm::determinant(axes);
    if (determinant == 0) return std::nullopt;
    const auto solveFor = [&](int unknown) {
        glm::dmat3 replaced = axes;
        replaced[unknown] = offset;
        return glm::determinant(replaced) / determinant;
    };
    const Vec2 point(solveFor(0), solveFor(1));
    if (!isFinite(point) || solveFor(2) >= 1) return std::nullopt;
    return point;
}

}  // namespace stage
