#pragma once

#include <cmath>
#include <optional>

namespace LUM {

class Vertex;

/// The searches need weights that add up: finite, and not negative.
inline bool isSearchableWeight(double weight) {
    return std::isfinite(weight) && weight >= 0;
}

/// A directed edge of the route graph: a venue path, a piece of one, or the link of a custom vertex.
class BaseEdge {
public:
    /// The venue's path type ids. A document may use others too.
    enum class PathType : int {
        None = -1,
        Walk = 1,
        EscalatorUp = 2,
        EscalatorDown = 3,
        StairsUp = 4,
        StairsDown = 5,
        LiftUp = 6,
        LiftDown = 7,
        OtherWalk = 9,
        StaticMapLink = 10,
    };

    /// Bits that a search can ask for with its mask.
    enum class Condition : int { Normal = 1 };

    /// An edge collection does not take an edge that is equivalent to one it holds.
    struct Comparator {
        static bool equivalent(const BaseEdge& a, const BaseEdge& b) {
            return a.fromVertex_ == b.fromVertex_ && a.toVertex_ == b.toVertex_ && a.weight_ == b.weight_;
        }
    };

    /// The id of the edge without length that joins a custom vertex to a venue vertex.
    static constexpr int kLinkId = -999;
    static constexpr int kNoId = 0;

    BaseEdge(int id, Vertex* from, Vertex* to, double weight, double distance, Condition condition, PathType pathType,
             std::optional<unsigned> pathIndex = std::nullopt)
        : fromVertex_(from),
          toVertex_(to),
          weight_(weight),
          distance_(distance),
          id_(id),
          condition_(condition),
          pathType_(pathType),
          pathIndex_(pathIndex) {}

    int getId() const { return id_; }
    Vertex* getFromVertex() const { return fromVertex_; }
    Vertex* getToVertex() const { return toVertex_; }
    double getWeight() const { return weight_; }      ///< Seconds.
    double getDistance() const { return distance_; }  ///< Metres.
    Condition getCondition() const { return condition_; }
    PathType getPathType() const { return pathType_; }

    /// Where the edge's record lies among the graph's paths. Unlike an id, no two paths share it. A link has none.
    std::optional<unsigned> getPathIndex() const { return pathIndex_; }

    /// False while a custom vertex is spliced over the edge.
    bool isEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }

    bool isSearchable() const { return isSearchableWeight(weight_); }

private:
    Vertex* fromVertex_;
    Vertex* toVertex_;
    double weight_;
    double distance_;
    int id_;
    Condition condition_;
    PathType pathType_;
    std::optional<unsigned> pathIndex_;
    bool enable_ = true;
};

constexpr bool isWalking(BaseEdge::PathType type) {
    return type == BaseEdge::PathType::Walk || type == BaseEdge::PathType::OtherWalk;
}

constexpr bool isEscalator(BaseEdge::PathType type) {
    return type == BaseEdge::PathType::EscalatorUp || type == BaseEdge::PathType::EscalatorDown;
}

constexpr bool isStairs(BaseEdge::PathType type) {
    return type == BaseEdge::PathType::StairsUp || type == BaseEdge::PathType::StairsDown;
}

constexpr bool isLift(BaseEdge::PathType type) {
    return type == BaseEdge::PathType::LiftUp || type == BaseEdge::PathType::LiftDown;
}

/// An escalator, stairs or a lift.
constexpr bool isSpecial(BaseEdge::PathType type) {
    return isEscalator(type) || isStairs(type) || isLift(type);
}

}  // namespace LUM
