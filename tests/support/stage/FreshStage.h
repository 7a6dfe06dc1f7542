#pragma once

namespace LUM::test {

/// Puts the director and the texture cache back as a fresh process has them, as far as they can be: an empty scene
/// that has taken over, nothing left of the last frame, one pixel a point, a black clear colour, time running and no
/// textures. The window and the surface are the GL context's to set.
void resetStage();

}  // namespace LUM::test
