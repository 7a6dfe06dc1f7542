#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "stage/Geometry.h"

namespace stage {

/// Looks straight at the window's centre with a field of view of 60 degrees, from where the plane z = 0 fills the
/// window.
class Camera {
public:
    /// Distances from the eye, in points. What lies outside them is not drawn.
    struct ClipPlanes {
        float nearPlane;
        float farPlane;
    };

    /// Without planes it sees from 10 points before the eye to half the window's height behind z = 0.
    explicit Camera(Size windowSize, std::optional<ClipPlanes> planes = std::nullopt);

    float getEyeDistance() const { return eye_.z; }

    /// From the scene's space to clip space.
    glm::mat4 getViewProjection() const;

    /// Where the ray through a point of the window meets the plane z = 0 of a space, in that space. There is no such
    /// point when the plane is seen edge on, is scaled to nothing or is met behind the eye.
    std::optional<Vec2> unproject(Vec2 windowPoint, const glm::mat4& spaceToWorld) const;

private:
    Size window_;
    glm::vec3 eye_;
    ClipPlanes planes_;
};

}  // namespace stage
