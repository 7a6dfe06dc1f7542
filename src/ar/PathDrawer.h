#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "ar/TransNode.h"

namespace LUM {

/// Draws polylines, simplified, as a translucent blue line on a wider white one.
class PathDrawer : public stage::Node {
public:
    struct SubPath {
        std::vector<stage::Vec2> points;
        std::vector<stage::Vec2> simplifiedPoints;
        // Only stored: the line always has the route's colours.
        stage::Color pathColor = stage::color::kClear;
        stage::Color strokeColor = stage::color::kClear;
        float length = 0;  ///< Along the simplified points.
    };

    static RefPtr<PathDrawer> create() { return stage::create<PathDrawer>(); }

    bool init() override;

    /// Opens a sub-path, after ending the one that is open.
    void begin();
    // These four do nothing while no sub-path is open.
    void pushPoint(stage::Vec2 point);
    void pushPoints(const std::vector<stage::Vec2>& points);
    void setPathColor(stage::Color color);
    void setPathStrokeColor(stage::Color color);
    /// Closes the open sub-path, or drops it if it has no points, and refreshes.
    void end();

    /// Simplifies and draws all closed sub-paths anew.
    void refresh();
    /// Forgets the closed sub-paths. An open one stays open.
    void clear();

    // A new width or epsilon shows at the next refresh.

    /// The radius of the white line.
    float getLineWidth() const { return lineWidth_; }
    void setLineWidth(float width) { lineWidth_ = width; }
    float getSimplificationEpsilon() const { return epsilon_; }
    void setSimplificationEpsilon(float epsilon) { epsilon_ = std::max(0.0F, epsilon); }

    /// As of the last refresh.
    float getTotalLength() const { return totalLength_; }
    const std::vector<SubPath>& subPaths() const { return subPaths_; }
    int getNumberOfSubPath() const { return static_cast<int>(subPaths_.size()); }
    /// Null out of range. It lasts until a sub-path is closed or cleared.
    const SubPath* getSubPathAtIndex(int index) const;

private:
    void drawSubPath(SubPath& path);

    float lineWidth_ = 0;
    float epsilon_ = 0;
    float totalLength_ = 0;
    std::optional<SubPath> open_;
    std::vector<SubPath> subPaths_;
    RefPtr<TransNode> lowerLine_ = TransNode::create();
    RefPtr<TransNode> upperLine_ = TransNode::create();
};

}  // namespace LUM
