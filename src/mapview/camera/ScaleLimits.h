#pragma once

namespace LUM {

/// How far the camera may zoom. A limit that is not usable is ignored.
class ScaleLimits {
public:
    /// Whether a view can be worked out at that scale at all.
    static bool isUsable(float scale);

    float lowest() const { return lowest_; }
    void setLowest(float scale);
    float highest() const { return highest_; }
    void setHighest(float scale);
    /// An overview may go below `lowest`, down to this.
    void setLowestInOverview(float scale);

    /// Positive and finite, whatever is wanted.
    float clamp(float wanted, bool inOverview) const;

private:
    float lowest_ = 0.3F;
    float highest_ = 10;
    float lowestInOverview_ = 0;  ///< 0 until there is one.
};

}  // namespace LUM
