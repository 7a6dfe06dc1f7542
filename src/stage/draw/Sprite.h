#pragma once

#include <string_view>

#include "stage/draw/SpriteFrame.h"
#include "stage/scene/Node.h"

namespace stage {

/// An image stretched over the node's content size. An empty sprite draws nothing and serves as a container.
class Sprite : public Node {
public:
    static RefPtr<Sprite> create() { return stage::create<Sprite>(); }
    /// Never null: a missing image gives an empty sprite.
    static RefPtr<Sprite> create(std::string_view imageName) { return stage::create<Sprite>(imageName); }
    static RefPtr<Sprite> create(RefPtr<Texture> texture) { return stage::create<Sprite>(std::move(texture)); }

    Sprite();
    explicit Sprite(std::string_view imageName);
    explicit Sprite(RefPtr<Texture> texture);

    // Each of these gives the sprite the size of its new image. The image that it already has changes nothing.

    void setImage(std::string_view imageName);
    void setTexture(RefPtr<Texture> texture);
    void setSpriteFrame(const SpriteFrame& frame);

    Texture* getTexture() const { return frame_.texture; }

    /// Whether the content rectangle lay in the window when the sprite was last drawn; true before that.
    bool isInView() const { return inView_; }

protected:
    void setInView(bool inView) { inView_ = inView; }
    void draw(Canvas& canvas, const Placement& at) override;

private:
    SpriteFrame frame_;
    bool inView_ = true;
};

}  // namespace stage
