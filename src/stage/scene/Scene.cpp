/*
 * Builds a scene's camera on each request from the current window size and the stored clip planes.
 */
#include "stage/scene/Scene.h"

#include "stage/Director.h"

namespace stage {

Camera Scene::getCamera() const {
    return Camera(director().getWindowSize(), clipPlanes_);
}

void Scene::setClipPlanes(float nearPlane, float farPlane) {
    clipPlanes_ = {nearPlane, farPlane};
}

}  // namespace stage
