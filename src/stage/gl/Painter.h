#pragma once

#include <glm/vec4.hpp>

#include "stage/draw/Canvas.h"
#include "stage/gl/Program.h"
#include "stage/gl/RenderCounters.h"
#include "stage/gl/TextureUpload.h"

namespace stage {

inline glm::vec4 toFractions(Color color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / static_cast<float>(kOpaque);
}

/// Owns all that the renderer makes in one context, and draws batches with it. Its destructor calls no GL.
class Painter {
public:
    enum class Pass { Picture, Stencil };

    explicit Painter(RenderCounters& counters);

    /// Deletes what was dropped since the last frame, and uploads the quads of this one.
    void beginFrame(const Canvas& canvas);
    void draw(const Canvas& canvas, Pass pass, const DrawList::Batch& batch);

private:
    struct MeshUniforms {
        GLint projection;
        GLint pixelToNode;
        GLint tint;
        GLint leastCoverage;
    };

    void drawMesh(const PlacedMesh& placed, Size surfacePixels);
    void drawQuads(const Program& program, std::size_t first, std::size_t count);
    bool bind(Texture& texture);
    void bind(Mesh& mesh);

    RenderCounters& counters_;
    TextureLimits limits_ = TextureLimits::query();
    GpuName::Bin droppedTextures_;
    GpuName::Bin droppedBuffers_;

    Program quadProgram_;
    Program meshProgram_;
    MeshUniforms meshUniforms_;
    GLuint indices_;
    GLuint pictureQuads_;
    GLuint stencilQuads_;
    GLuint whiteTexture_;
};

}  // namespace stage
