#include "support/stage/FreshStage.h"

#include "stage/Director.h"
#include "stage/draw/TextureCache.h"

namespace LUM::test {

void resetStage() {
    stage::Director& director = stage::director();
    director.resume();
    director.setContentScaleFactor(1);
    director.setClearColor(stage::color::kBlack);
    // The last scene leaves at the next frame, and the last frame's draws hold their textures until the next compose.
    director.runScene(stage::Scene::create());
    director.advance(0);
    director.compose();
    stage::textures().removeAll();
}

}  // namespace LUM::test
