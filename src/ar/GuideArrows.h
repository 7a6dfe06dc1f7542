#pragma once

#include <cstddef>
#include <vector>

#include "stage/draw/Sprite.h"

namespace LUM {

/// The small arrows that run along the AR route. They are laid anew on every frame, with the same sprites.
class GuideArrows : public stage::Node {
public:
    /// Lengths are in the node's points.
    struct Pattern {
        float spacing;
        float lead;    ///< From the start of a line to its first arrow.
        float offset;  ///< How far the arrows have moved on, from 0 to 1 spacing.
        float arrowScale;
    };

    static constexpr std::size_t kMostArrows = 512;

    static RefPtr<GuideArrows> create() { return stage::create<GuideArrows>(); }

    bool init() override;

    /// Of an arrow that is not scaled.
    float arrowHeight() const { return texture_ ? texture_->getSize().height : 0; }

    void clear();
    /// Adds arrows along a polyline.
    void lay(const std::vector<stage::Vec2>& line, const Pattern& pattern);

private:
    /// Gives the lead of the next segment.
    float laySegment(stage::Vec2 from, stage::Vec2 to, float lead, const Pattern& pattern);
    stage::Node& nextArrow();

    RefPtr<stage::Texture> texture_;
    std::size_t used_ = 0;
};

}  // namespace LUM
