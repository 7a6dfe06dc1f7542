#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/mat3x3.hpp>

#include "stage/draw/Mesh.h"
#include "stage/draw/Texture.h"

namespace stage {

/// Takes (x, y, 1) in a node's plane to (x, y, w). The window spans -1 to 1 in x / w and y / w, and w is the distance
/// in front of the camera.
using Projection = glm::mat3;

/// An index into a frame's clips.
using ClipId = int;
constexpr ClipId kNoClip = -1;

struct QuadVertex {
    glm::vec3 projected;
    Vec2 texel;   ///< Fractions of the texture, from its top left.
    Color color;  ///< Not premultiplied.
    float mipmapBias;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<QuadVertex, 4>;

struct PlacedMesh {
    RefPtr<Mesh> mesh;
    Projection projection;
    Color tint;
};

/// Quads and meshes in the order of drawing, with neighbouring quads of one texture and clip joined into a batch.
class DrawList {
public:
    struct Batch {
        enum class Kind { Quads, Meshes };

        Kind kind;
        ClipId clip;
        RefPtr<Texture> texture;  ///< Quads without one are of plain colour.
        std::size_t first;        ///< In `quads` or `meshes`.
        std::size_t count;
    };

    void add(const Quad& quad, Texture* texture, ClipId clip);
    void add(PlacedMesh mesh, ClipId clip);
    /// Leaves `other` empty.
    void append(DrawList& other);
    /// Keeps the memory.
    void clear();

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<PlacedMesh>& meshes() const { return meshes_; }

private:
    void extend(Batch::Kind kind, ClipId clip, Texture* texture, std::size_t first, std::size_t count);

    std::vector<Batch> batches_;
    std::vector<Quad> quads_;
    std::vector<PlacedMesh> meshes_;
};

}  // namespace stage
