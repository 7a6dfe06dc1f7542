/*
 * Turns a canvas's batches into GL draw calls. `beginFrame` must run before the frame's first
 * `draw`: it uploads all quads and sets the uniforms that hold for the whole frame. `draw` then
 * sends quads from those shared buffers, and meshes one by one from buffers of their own. Textures
 * and meshes are uploaded by the `bind` methods when first drawn, and both kinds of batch end in
 * `drawQuads`, which shares one index buffer.
 */
#include "stage/gl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "stage/gl/Shaders.h"

namespace stage {
namespace {

constexpr std::size_t kVerticesPerQuad = 4;
// Two triangles that share the edge from vertex 1 to vertex 2, so four vertices do the work of
// six.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
/// As many as 16-bit indices reach.
constexpr std::size_t kQuadsPerCall = 65536 / kVerticesPerQuad;

/// A stencil has no partly covered pixels.
constexpr float kLeastStencilCoverage = 0.5F;

GLuint makeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return name;
}

template <typename T>
void fillBuffer(GLenum target, GLuint name, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, name);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

GLuint makeIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerCall * kQuadIndices.size());
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Quad 1 gets 4, 5, 6, 6, 5, 7. The last of the 16384 quads ends at 16383 * 4 + 3 = 65535,
        // the largest value a `GLushort` holds.
        for (const GLushort index : kQuadIndices) indices.push_back(quad * kVerticesPerQuad + index);
    }
    const GLuint name = makeBuffer();
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, name, indices, GL_STATIC_DRAW);
    return name;
}

GLuint makeTexture(const Image& image, const TextureLimits& limits) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    uploadTexture(image, limits);
    return name;
}

Program makeQuadProgram() {
    // The names must match the attributes in the shader, and the offsets follow `QuadVertex`. A
    // change to either has to be made here too.
    return {shaders::kQuadVertex,
            shaders::kQuadFragment,
            sizeof(QuadVertex),
            {{"projected", 3, GL_FLOAT, offsetof(QuadVertex, projected)},
             {"texel", 2, GL_FLOAT, offsetof(QuadVertex, texel)},
             {"color", 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color)},
             {"mipmapBias", 1, GL_FLOAT, offsetof(QuadVertex, mipmapBias)}}};
}

Program makeMeshProgram() {
    using Vertex = Mesh::Vertex;
    return {shaders::kMeshVertex,
            shaders::kMeshFragment,
            sizeof(Vertex),
            {{"position", 2, GL_FLOAT, offsetof(Vertex, position)},
             {"axis", 2, GL_FLOAT, offsetof(Vertex, axis)},
             {"corner", 2, GL_FLOAT, offsetof(Vertex, corner)},
             {"halfLength", 1, GL_FLOAT, offsetof(Vertex, halfLength)},
             {"radius", 2, GL_FLOAT, offsetof(Vertex, radius)},
             {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
}

void emptyBin(std::vector<unsigned>& names, void (*deleteNames)(GLsizei, const GLuint*)) {
    if (!names.empty()) deleteNames(static_cast<GLsizei>(names.size()), names.data());
    // Without this the next frame would delete the same names again, though GL may have given them
    // to new objects by then.
    names.clear();
}

}  // namespace

// Needs a current context, as nearly every member is made by GL calls. The uniform locations are
// looked up once because they are needed for every mesh or batch.
Painter::Painter(RenderCounters& counters)
    : counters_(counters),
      droppedTextures_(std::make_shared<std::vector<unsigned>>()),
      droppedBuffers_(std::make_shared<std::vector<unsigned>>()),
      quadProgram_(makeQuadProgram()),
      meshProgram_(makeMeshProgram()),
      meshUniforms_{meshProgram_.uniform("projection"), meshProgram_.uniform("pixelToNode"),
                    meshProgram_.uniform("tint"), meshProgram_.uniform("leastCoverage")},
      indices_(makeIndices()),
      pictureQuads_(makeBuffer()),
      stencilQuads_(makeBuffer()),
      whiteTexture_(makeTexture({1, 1, {kOpaque, kOpaque, kOpaque, kOpaque}}, limits_)) {}

void Painter::beginFrame(const Canvas& canvas) {
    // Dropped names wait in the bins until here, where the context is in use and deleting is
    // possible.
    emptyBin(*droppedTextures_, glDeleteTextures);
    emptyBin(*droppedBuffers_, glDeleteBuffers);

    glActiveTexture(GL_TEXTURE0);
    // Stays bound for the whole frame. The draw calls pass a null pointer, which GL reads as the
    // start of this buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    fillBuffer(GL_ARRAY_BUFFER, pictureQuads_, canvas.picture().quads(), GL_STREAM_DRAW);
    // Stencils have a buffer of their own, so both lists can be uploaded once and then drawn in
    // turns.
    fillBuffer(GL_ARRAY_BUFFER, stencilQuads_, canvas.stencils().quads(), GL_STREAM_DRAW);

    const Vec2 depth = canvas.depthOfDistance();
    for (const Program* program : {&quadProgram_, &meshProgram_}) {
        // `glUniform` calls reach only the program in use, and each program keeps its own values.
        program->use();
        glUniform2f(program->uniform("depthOfDistance"), depth.x, depth.y);
    }
    // Relies on the mesh program coming last in the loop above, which leaves it in use.
    glUniform1f(meshProgram_.uniform("pixelsPerPoint"), canvas.pixelsPerPoint());
}

void Painter::draw(const Canvas& canvas, Pass pass, const DrawList::Batch& batch) {
    const bool isStencil = pass == Pass::Stencil;
    if (batch.kind == DrawList::Batch::Kind::Meshes) {
        const auto& meshes = (isStencil ? canvas.stencils() : canvas.picture()).meshes();
        meshProgram_.use();
        glUniform1f(meshUniforms_.leastCoverage, isStencil ? kLeastStencilCoverage : 0);
        for (std::size_t i = 0; i < batch.count; ++i) drawMesh(meshes[batch.first + i], canvas.surfacePixels());
        return;
    }

    if (!batch.texture) {
        // A single opaque white pixel lets quads without an image go through the same program as
        // the others.
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    } else if (!bind(*batch.texture)) {
        return;
    }
    quadProgram_.use();
    glBindBuffer(GL_ARRAY_BUFFER, isStencil ? stencilQuads_ : pictureQuads_);
    drawQuads(quadProgram_, batch.first, batch.count);
}

void Painter::drawMesh(const PlacedMesh& placed, Size surfacePixels) {
    glm::dmat3 toPixels(1);
    // The projection ends in a range from -1 to 1, so half the surface's size turns it into pixels
    // from the centre. On a surface 800 wide, 0.5 becomes 200.
    toPixels[0].x = surfacePixels.width / 2;
    toPixels[1].y = surfacePixels.height / 2;
    const glm::dmat3 nodeToPixel = toPixels * glm::dmat3(placed.projection);
    // A node scaled to nothing has a determinant of 0 and no inverse. `isnormal` also turns away
    // infinite, NaN and vanishingly small values, which would spoil the matrix for the shader.
    if (!std::isnormal(glm::determinant(nodeToPixel))) return;
    const glm::mat3 pixelToNode(glm::inverse(nodeToPixel));

    glUniformMatrix3fv(meshUniforms_.projection, 1, GL_FALSE, glm::value_ptr(placed.projection));
    glUniformMatrix3fv(meshUniforms_.pixelToNode, 1, GL_FALSE, glm::value_ptr(pixelToNode));
    glUniform4fv(meshUniforms_.tint, 1, glm::value_ptr(toFractions(placed.tint)));
    // Has to come before `drawQuads`, which points the attributes at whichever array buffer is
    // bound.
    bind(*placed.mesh);
    drawQuads(meshProgram_, 0, placed.mesh->vertices().size() / kVerticesPerQuad);
}

void Painter::drawQuads(const Program& program, std::size_t first, std::size_t count) {
    // Splits what 16-bit indices cannot reach: 40000 quads become calls of 16384, 16384 and 7232.
    for (std::size_t done = 0; done < count; done += kQuadsPerCall) {
        const std::size_t quads = std::min(count - done, kQuadsPerCall);
        // The start of the vertices moves instead of the indices, so each call can begin at index
        // 0.
        program.pointAt((first + done) * kVerticesPerQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
        ++counters_.drawCalls;
    }
}

bool Painter::bind(Texture& texture) {
    GpuName& name = texture.gpuName_;
    // The bin tells whether the name was made by this painter. A new painter has new bins, so a
    // texture drawn under an earlier one is uploaded again.
    if (!name.belongsTo(droppedTextures_)) {
        // Without pixels the name stays 0, so they are not asked for again in this context.
        GLuint made = 0;
        texture.providePixels([&](const Image& image) {
            made = makeTexture(image, limits_);
            ++counters_.textureUploads;
        });
        name.assign(made, droppedTextures_);
    }
    glBindTexture(GL_TEXTURE_2D, name.get());
    // False for a texture without pixels, which makes `draw` skip the batch.
    return name.get() != 0;
}

void Painter::bind(Mesh& mesh) {
    GpuName& name = mesh.gpuName_;
    if (!name.belongsTo(droppedBuffers_)) {
        name.assign(makeBuffer(), droppedBuffers_);
        // A new buffer is empty, so the vertices must be sent even if the mesh has not changed
        // since its last upload.
        mesh.changed_ = true;
    }
    glBindBuffer(GL_ARRAY_BUFFER, name.get());
    if (!mesh.changed_) return;
    fillBuffer(GL_ARRAY_BUFFER, name.get(), mesh.vertices(), GL_DYNAMIC_DRAW);
    mesh.changed_ = false;
    ++counters_.meshUploads;
}

}  // namespace stage
