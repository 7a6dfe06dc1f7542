/*
 * Projects rectangles and meshes into the window, drops what misses it and gathers the rest by
 * global z. A frame runs from begin through the draw calls to finish, which joins the lists in
 * ascending z into picture_; the shapes of clips go to stencils_ instead. state_ holds the current
 * view and clip, and outerStates_ what to return to, so a clip needs beginStencil, endStencil and
 * popClip in that order.
 */
#include "stage/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "stage/scene/Camera.h"

namespace stage {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

/// Leans to the larger mipmap, so that an image a little under its own size keeps its detail.
constexpr float kSmoothBias = -0.5F;
constexpr float kSharpBias = -8;

/// GL may round a vertex to a sixteenth of a pixel.
constexpr float kOverlapPixels = 1.0F / 16;

/// How far, as a fraction, an image may be from upright and from its own size and still be moved onto whole pixels.
constexpr float kCrispTolerance = 0.01F;

// The translation in projection[2] goes into left and right alone, so each corner's sum has it
// once. Texture rows count from the top, so the bottom corners take last.y: for the whole texture,
// the bottom left gets (0, 1).
Quad makeQuad(const Projection& projection, const Rect& rect, const Rect& texels = kWholeTexture,
              Color color = color::kWhite, float bias = kSmoothBias) {
    const glm::vec3 left = projection[0] * rect.x + projection[2];
    const glm::vec3 right = projection[0] * (rect.x + rect.width) + projection[2];
    const glm::vec3 bottom = projection[1] * rect.y;
    const glm::vec3 top = projection[1] * (rect.y + rect.height);
    const Vec2 first{texels.x, texels.y};
    const Vec2 last = first + texels.size().toVec2();
    return {{{left + bottom, {first.x, last.y}, color, bias},
             {right + bottom, last, color, bias},
             {left + top, first, color, bias},
             {right + top, {last.x, first.y}, color, bias}}};
}

/// Each side of the window must have a corner on its inner side. Corners that are not numbers are on no side.
bool reachesWindow(const Quad& quad) {
    constexpr int kAllSides = 0b1111;
    int sides = 0;
    for (const QuadVertex& vertex : quad) {
        const glm::vec3& p = vertex.projected;
        // Comparing with z, which holds w, avoids a division that would flip the sides behind the
        // camera. Corners at x = -3 and x = 3 with w = 1 both lie outside, yet together they set
        // both bits for x, as the quad spans the window.
        sides |= (p.x >= -p.z) | (p.x <= p.z) << 1 | (p.y >= -p.z) << 2 | (p.y <= p.z) << 3;
        if (sides == kAllSides) return true;
    }
    return false;
}

/// Neighbouring tiles reach their shared corners by different roundings, which would leave pinholes between them. So
/// the quad grows by a hair, while its image stays in place.
void overlapNeighbours(Quad& quad, Vec2 surfacePixels) {
    const QuadVertex origin = quad[0];
    const float farthest =
        std::max({origin.projected.z, quad[1].projected.z, quad[2].projected.z, quad[3].projected.z});
    const auto stepTowards = [&](const QuadVertex& end) {
        const glm::vec3 side = end.projected - origin.projected;
        // The window is 2 units wide, hence the 2: a side of 0.4 at distance 1 on a surface of
        // 1000 pixels has 200 pixels, so the fraction is 1/3200. A side under one pixel counts as
        // one, which limits the growth to a sixteenth of it.
        const float pixels = glm::length(Vec2(side) * surfacePixels) / (2 * farthest);
        const float fraction = kOverlapPixels / std::max(pixels, 1.0F);
        return std::pair(side * fraction, (end.texel - origin.texel) * fraction);
    };
    const auto [right, rightTexel] = stepTowards(quad[1]);
    const auto [up, upTexel] = stepTowards(quad[2]);

    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 outwards(i % 2 == 0 ? -1 : 1, i < 2 ? -1 : 1);
        quad[i].projected += right * outwards.x + up * outwards.y;
        quad[i].texel += rightTexel * outwards.x + upTexel * outwards.y;
    }
}

void moveOntoWholePixels(Quad& quad, Vec2 imagePixels, Vec2 surfacePixels) {
    const Vec2 half = surfacePixels / 2.0F;
    const auto pixelOf = [&](const QuadVertex& vertex) { return Vec2(vertex.projected) / vertex.projected.z * half; };
    const auto offsetOf = [&](const QuadVertex& vertex) {
        return Vec2(vertex.texel.x, 1 - vertex.texel.y) * imagePixels;
    };

    const Vec2 origin = pixelOf(quad[0]);
    for (const QuadVertex& vertex : quad) {
        const Vec2 error = glm::abs(pixelOf(vertex) - origin - offsetOf(vertex));
        // Allows 1% of the image, so 2 pixels for one 200 wide. Written as a negation so that NaN
        // fails too and leaves the quad as it was.
        if (!glm::all(glm::lessThanEqual(error, imagePixels * kCrispTolerance))) return;
    }

    // Pixel edges are whole numbers when counted from the window's corner, not from its centre: on
    // a surface 101 wide, -20.2 becomes 30.3, rounds to 30 and goes back as -20.5.
    const Vec2 wholeOrigin = glm::round(origin + half) - half;
    for (QuadVertex& vertex : quad) {
        const float w = vertex.projected.z;
        vertex.projected = {(wholeOrigin + offsetOf(vertex)) / half * w, w};
    }
}

}  // namespace

void Canvas::begin(const Camera& camera, Size windowSize, Size surfacePixels) {
    const float density = std::max(surfacePixels.width / windowSize.width, surfacePixels.height / windowSize.height);
    pixelsPerPoint_ = std::isfinite(density) && density > 0 ? density : 1;
    surfacePixels_ = surfacePixels;

    const glm::mat4 viewProjection = camera.getViewProjection();
    // With a perspective camera, depth before the division is slope * w + offset. The z column is
    // a direction and has no offset, so it gives the slope; the translation column then gives the
    // offset. A depth of 2w - 3, for instance, runs from -1 at w = 1 to 3 at w = 3.
    const float slope = viewProjection[2].z / viewProjection[2].w;
    depthOfDistance_ = {slope, viewProjection[3].z - slope * viewProjection[3].w};

    state_ = {viewProjection, kNoClip, kNoClip};
    outerStates_.clear();
    enclosingClips_.clear();
    levels_.clear();
    for (DrawList& list : lists_) list.clear();
    picture_.clear();
    stencils_.clear();
}

void Canvas::finish() {
    for (const Level& level : levels_) picture_.append(lists_[level.list]);
}

bool Canvas::isInView(const Placement& at, const Rect& rect) const {
    return reachesWindow(makeQuad(projectionOf(at), rect));
}

bool Canvas::drawImage(const Placement& at, Texture& texture, const Rect& region, const Rect& rect, Filter filter) {
    const Size size = texture.getSize();
    const Rect texels{region.x / size.width, region.y / size.height, region.width / size.width,
                      region.height / size.height};
    const float bias = filter == Filter::Smooth ? kSmoothBias : kSharpBias;
    Quad quad = makeQuad(projectionOf(at), rect, texels, at.tint, bias);

    // Where something translucent overlapped, it would show darker.
    const bool isTile = filter == Filter::Smooth && at.tint.a == kOpaque && texture.hasSolidRim();
    if (isTile && reachesWindow(quad)) overlapNeighbours(quad, surfacePixels_.toVec2());
    return addQuad(at, quad, &texture);
}

void Canvas::drawCrispImage(const Placement& at, Texture& texture, Vec2 origin) {
    const Size size = texture.getSize();
    Quad quad = makeQuad(projectionOf(at), {origin.x, origin.y, size.width, size.height}, kWholeTexture, at.tint);
    moveOntoWholePixels(quad, texture.getPixelSize().toVec2(), surfacePixels_.toVec2());
    addQuad(at, quad, &texture);
}

void Canvas::fillRect(const Placement& at, const Rect& rect) {
    addQuad(at, makeQuad(projectionOf(at), rect, kWholeTexture, at.tint), nullptr);
}

void Canvas::drawMesh(const Placement& at, Mesh& mesh) {
    if (at.tint.a == kTransparent || mesh.vertices().empty()) return;

    // Lines reach beyond the bounds by a width that no transform scales.
    const Projection projection = projectionOf(at);
    const Vec2 margin = 2 * mesh.widestWindowRadius() * pixelsPerPoint_ / surfacePixels_.toVec2();
    Quad bounds = makeQuad(projection, mesh.bounds());
    // A larger w widens the window for this test only; the mesh keeps its exact projection. A
    // radius of 1 point at 2 pixels per point on a surface of 1000 pixels gives a margin of 0.004.
    for (QuadVertex& vertex : bounds) vertex.projected.z *= 1 + std::max(margin.x, margin.y);
    if (reachesWindow(bounds)) listFor(at.globalZ).add({&mesh, projection, at.tint}, currentClip());
}

void Canvas::pushClip(const Placement& at, const Rect& rect) {
    beginStencil(at);
    // beginStencil has already put at.world into the view, so applying it again would move the
    // rectangle twice.
    const glm::mat4 identity(1);
    fillRect({identity, color::kWhite, 0}, rect);
    endStencil();
}

void Canvas::popClip() {
    state_ = outerStates_.back();
    outerStates_.pop_back();
}

void Canvas::beginStencil(const Placement& at) {
    outerStates_.push_back(state_);
    state_.viewProjection *= at.world;
    // Ids index enclosingClips_, so this is taken before the push: the first clip is 0 inside -1,
    // and one nested in it is 1 inside 0.
    state_.stencilOf = static_cast<ClipId>(enclosingClips_.size());
    enclosingClips_.push_back(state_.clip);
}

void Canvas::endStencil() {
    const ClipId clip = state_.stencilOf;
    // Read without a pop, because popClip still needs this entry to drop the clip.
    state_ = outerStates_.back();
    state_.clip = clip;
}

Projection Canvas::projectionOf(const Placement& at) const {
    const auto project = [this](const glm::vec4& column) {
        const glm::vec4 projected = state_.viewProjection * column;
        return glm::vec3(projected.x, projected.y, projected.w);
    };
    // The world's z column is left out, as a node's own points have z = 0. Projected z is dropped
    // too, since depthOfDistance_ gives it from w.
    return {project(at.world[0]), project(at.world[1]), project(at.world[3])};
}

bool Canvas::addQuad(const Placement& at, const Quad& quad, Texture* texture) {
    if (!reachesWindow(quad)) return false;
    // A transparent quad is not recorded but still counts as in view.
    if (at.tint.a != kTransparent) listFor(at.globalZ).add(quad, texture, currentClip());
    return true;
}

DrawList& Canvas::listFor(float globalZ) {
    if (state_.stencilOf != kNoClip) return stencils_;

    // NaN is neither less than nor equal to a level, so each such call would add another one.
    const float z = std::isnan(globalZ) ? 0 : globalZ;
    auto level = std::partition_point(levels_.begin(), levels_.end(), [z](const Level& l) { return l.globalZ < z; });
    if (level == levels_.end() || level->globalZ != z) {
        // The list's index is the number of levels before the insertion. With levels 0 and 5, a z
        // of 3 goes between them and gets list 2.
        level = levels_.insert(level, {z, levels_.size()});
        if (lists_.size() < levels_.size()) lists_.emplace_back();
    }
    return lists_[level->list];
}

ClipId Canvas::currentClip() const {
    return state_.stencilOf != kNoClip ? state_.stencilOf : state_.clip;
}

}  // namespace stage
