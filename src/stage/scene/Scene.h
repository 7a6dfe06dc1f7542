#pragma once

#include <optional>

#include "stage/scene/Camera.h"
#include "stage/scene/Layer.h"

namespace stage {

/// The root of what is shown. See `Director::runScene`.
class Scene : public Layer {
public:
    static RefPtr<Scene> create() { return stage::create<Scene>(); }

    Camera getCamera() const;
    /// For a scene with tilted content, which reaches further than the camera sees by default.
    void setClipPlanes(float nearPlane, float farPlane);

private:
    std::optional<Camera::ClipPlanes> clipPlanes_;
};

}  // namespace stage
