#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/draw/DrawList.h"

namespace stage {

class Camera;

/// Where and how one node draws in this frame.
struct Placement {
    const glm::mat4& world;  ///< From the node's space to the scene's.
    Color tint;              ///< Colour and opacity, with what cascades from above.
    float globalZ;
};

/// Collects what the nodes draw in a frame and puts it in order for the renderer. It knows nothing of GL.
///
/// Everything blends by its alpha over what lies behind it: source alpha, one minus source alpha.
class Canvas {
public:
    /// How an image looks where it is scaled down. `Smooth` does not shimmer, but squeezing it one way blurs it both
    /// ways.
    enum class Filter { Smooth, Sharp };

    /// Forgets the last frame and keeps its memory.
    void begin(const Camera& camera, Size windowSize, Size surfacePixels);
    /// Sorts by global z and joins neighbours into draw calls.
    void finish();

    /// The surface's real density.
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Whether any of `rect`, in the node's space, lies in the window. One without area is tested as a point.
    /// A turned rectangle just off a corner of the window may count too.
    bool isInView(const Placement& at, const Rect& rect) const;

    /// Stretches `region` of the texture, in points from its top left, over `rect`. Returns `isInView`.
    bool drawImage(const Placement& at, Texture& texture, const Rect& region, const Rect& rect,
                   Filter filter = Filter::Smooth);

    /// Draws the whole texture with its bottom left at `origin`. Where it shows upright and at its own size, it is
    /// moved onto whole pixels of the surface, which keeps text sharp.
    void drawCrispImage(const Placement& at, Texture& texture, Vec2 origin);

    /// In the placement's tint.
    void fillRect(const Placement& at, const Rect& rect);
    void drawMesh(const Placement& at, Mesh& mesh);

    /// Whatever is drawn until the matching `popClip` shows only inside `rect`, whatever its global z.
    void pushClip(const Placement& at, const Rect& rect);
    void popClip();

    /// Pushes a clip of any shape: that of what is drawn between these two, with `at` for its world.
    void beginStencil(const Placement& at);
    void endStencil();

    // The finished frame

    Size surfacePixels() const { return surfacePixels_; }
    /// Gives the depth that the camera's near and far planes cut, as x * w + y.
    Vec2 depthOfDistance() const { return depthOfDistance_; }
    const DrawList& picture() const { return picture_; }
    /// Here a batch's clip is the one to which it gives shape.
    const DrawList& stencils() const { return stencils_; }
    ClipId enclosingClip(ClipId clip) const { return enclosingClips_[clip]; }

private:
    struct State {
        glm::mat4 viewProjection{1};
        ClipId clip = kNoClip;
        ClipId stencilOf = kNoClip;
    };

    struct Level {
        float globalZ;
        std::size_t list;  ///< In `lists_`.
    };

    Projection projectionOf(const Placement& at) const;
    bool addQuad(const Placement& at, const Quad& quad, Texture* texture);
    DrawList& listFor(float globalZ);
    ClipId currentClip() const;

    Size surfacePixels_;
    float pixelsPerPoint_ = 1;
    Vec2 depthOfDistance_{0};

    State state_;
    std::vector<State> outerStates_;
    std::vector<ClipId> enclosingClips_;

    // A frame has thousands of quads but few global z, so each of those gets a list and no quad is ever sorted.
    std::vector<Level> levels_;
    std::vector<DrawList> lists_;

    DrawList picture_;
    DrawList stencils_;
};

}  // namespace stage
