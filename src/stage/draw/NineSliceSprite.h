#pragma once

#include <optional>
#include <string_view>

#include "stage/draw/Texture.h"
#include "stage/scene/Node.h"

namespace stage {

/// An image that fills any content size and keeps its corners as they are. It starts at the image's size.
///
///     +---+-------+---+
///     |   |  <->  |   |
///     +---+-------+---+
///     | | | centre| | |
///     +---+-------+---+
///     |   |  <->  |   |
///     +---+-------+---+
class NineSliceSprite : public Node {
public:
    /// `capInsets` is the centre, in points from the image's top left; the middle third unless given.
    static RefPtr<NineSliceSprite> create(std::string_view imageName, std::optional<Rect> capInsets = std::nullopt);

    NineSliceSprite(RefPtr<Texture> texture, std::optional<Rect> capInsets);

protected:
    void draw(Canvas& canvas, const Placement& at) override;

private:
    RefPtr<Texture> texture_;
    Rect centre_;
};

}  // namespace stage
