/*
 * Checks that the picture survives a lost GL context and foreign GL state, and that textures are
 * uploaded, freed and shrunk as they should be. A reference picture is taken first, then the
 * context or its state is disturbed, and the next frame must match exactly. Upload counters, GL
 * texture names and the error log show what the picture cannot.
 */
#include <GLES2/gl2.h>

#include "DrawFixture.h"
#include "stage/draw/ClippingNode.h"
#include "stage/draw/DrawNode.h"
#include "stage/text/Label.h"
#include "support/stage/Jobs.h"
#include "support/stage/TestFonts.h"

namespace stage {
namespace {

using namespace color;

class Rendering : public DrawFixture {
protected:
    /// Textures from each kind of source, a mesh and a clip.
    void addOneOfEverything() {
        addImage("quarters.png", quarters());
        add(*scene, Sprite::create("quarters.png"), {15, 85});
        add(*scene, Sprite::create(Texture::create(quarters(), 2)), {45, 85})->setRotation(30);
        const Job download = textures().decode("url", LUM::test::pngOf(quarters()), [&](const auto& texture) {
            add(*scene, Sprite::create(texture), {75, 85})->setOpacity(128);
        });
        // The callback that adds the third sprite has to run before the caller takes its reference
        // picture.
        LUM::test::finishJobs();

        LUM::test::loadTestFonts();
        add(*scene, Label::create("Lobby 大堂"), {50, 60});

        const auto stencil = DrawNode::create();
        stencil->drawDot({50, 25}, 20, kWhite);
        Node* clip = add(*scene, ClippingNode::create(stencil));
        addBox(*clip, {0, 0, 100, 100}, kBlue);
        add(*clip, DrawNode::create())->drawSegment({0, 0}, {100, 50}, 5, kYellow);
    }

    static int countGlTextures() {
        int count = 0;
        // Asks the current context only, and sees only names below 100.
        for (GLuint name = 1; name < 100; ++name) count += glIsTexture(name);
        return count;
    }
};

TEST_F(Rendering, ANewContextShowsTheSamePicture) {
    addOneOfEverything();
    const Screenshot before = shoot();
    // One upload for each of the three sprites' textures and one for the label's glyphs.
    EXPECT_EQ(gl.counters().textureUploads, 4U);
    gl.drawFrame();
    EXPECT_EQ(gl.counters().textureUploads, 4U);

    // The second round shows that what was restored can be restored again.
    for (int loss = 0; loss < 2; ++loss) {
        gl.loseAndRecreate();
        EXPECT_TRUE(gl.frame() == before);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Rendering, StateThatTheHostLeavesBehindChangesNothing) {
    addOneOfEverything();
    const Screenshot before = gl.frame();

    // The scissor and the masks limit `glClear` as well as drawing, so the renderer has to set its
    // state before it clears.
    glViewport(5, 5, 9, 9);
    glScissor(0, 0, 1, 1);
    glCullFace(GL_FRONT_AND_BACK);
    glDepthFunc(GL_NEVER);
    glStencilFunc(GL_NEVER, 0, 0);
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST}) glEnable(feature);
    glDisable(GL_BLEND);
    glBlendEquation(GL_FUNC_SUBTRACT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0);
    glClearStencil(7);
    glActiveTexture(GL_TEXTURE3);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glUseProgram(0);
    EXPECT_TRUE(gl.frame() == before);
}

TEST_F(Rendering, AFileThatIsGoneWhenTheContextIsLostGivesOneError) {
    const std::string path = addImage("gone.png", quarters());
    add(*scene, Sprite::create("gone.png"), {50, 50});
    gl.drawFrame();
    removeFile(path);

    gl.loseAndRecreate();
    // With the next line this makes two frames without the file, yet the failure may be logged
    // only once.
    gl.drawFrame();
    EXPECT_EQ(drawnBounds(gl.frame()), Rect{});
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("gone.png")));
}

TEST_F(Rendering, ATextureIsDeletedWithItsLastHolderButNeverInAnotherContext) {
    const auto addSprite = [&] { return add(*scene, Sprite::create(Texture::create(quarters(), 2)), {50, 50}); };
    // Lets the renderer create its own textures first, so that they are part of the count below.
    gl.drawFrame();
    const int rendererTextures = countGlTextures();
    const Texture::Usage idle = Texture::usage();

    RefPtr<Sprite> old = addSprite();
    const Screenshot shown = gl.frame();
    EXPECT_EQ(Texture::usage().bytes, idle.bytes + 40 * 40 * 4);
    // `old` still holds the sprite, so its texture outlives the context in which it was made.
    old->removeFromParent();

    // The new context gives the next texture the number that the old one had.
    gl.loseAndRecreate();
    Sprite* next = addSprite();
    gl.drawFrame();
    // Releases a texture of the lost context. Deleting its number now would destroy the texture of
    // `next`, which has the same one.
    old = nullptr;
    EXPECT_TRUE(gl.frame() == shown);
    EXPECT_EQ(countGlTextures(), rendererTextures + 1);

    next->removeFromParent();
    gl.drawFrame();
    EXPECT_EQ(countGlTextures(), rendererTextures);
    EXPECT_EQ(Texture::usage().count, idle.count);
}

TEST_F(Rendering, AnImageTooLargeForTheContextIsScaledDown) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // One pixel more than twice the limit: halving with rounding up would still be one pixel too
    // wide.
    const Image wide = LUM::test::paintImage(2 * limit + 1, 1, [&](int x, int) { return x < limit ? kRed : kBlue; });
    add(*scene, Sprite::create(Texture::create(wide, 1)), {50, 50})->setContentSize({100, 100});

    const Screenshot shot = gl.frame();
    // Red ends just left of x = 50; the four points around that are left out because scaling
    // blends the colours there.
    EXPECT_TRUE(shot.isFilled({0, 0, 48, 100}, kRed));
    EXPECT_TRUE(shot.isFilled({52, 0, 48, 100}, kBlue));
}

}  // namespace
}  // namespace stage
