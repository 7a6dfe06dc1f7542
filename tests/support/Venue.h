#pragma once

#include <string>
#include <vector>

#include "data/records/Network.h"
#include "route/PathResult.h"

namespace LUM::test {

/// Builds a venue from drawings. A letter is a node, and its character code is the node's id.
///
///     Venue{}.floor("A--B->C\n"       -  and  |    a path each way
///                   "   |\n"          >  and  <    one way only
///                   "   D")
///
/// Floors get the ids 1, 2, 3 and so on. A character is one metre wide and high and takes one second to walk.
class Venue {
public:
    static constexpr float kUnitsPerMetre = 10;
    static constexpr float kOrigin = 100;  ///< The x and y of a drawing's first character.

    /// The floor-plan position of a place in a drawing.
    static Point at(float column, float row = 0) {
        return {kOrigin + column * kUnitsPerMetre, kOrigin + row * kUnitsPerMetre};
    }

    Venue& floor(const std::string& drawing);

    /// One path, as many metres long as it takes seconds.
    Venue& path(char from, char to, double seconds, Edge::PathType type = Edge::PathType::Walk);
    Venue& escalator(char lower, char upper, double seconds = 10);  ///< Up only.
    Venue& stairs(char lower, char upper, double seconds = 15);
    Venue& lift(char lower, char upper, double seconds = 20);

    /// Gives the paths between two nodes, both ways, a time slot.
    Venue& openDuring(char a, char b, const Data::TimeSlot& slot);

    /// Adds members to the document's root: with(R"("date_groups": [...])").
    Venue& with(const std::string& members);

    /// The id of the last path from one node to another.
    int pathId(char from, char to) const;

    const std::vector<Data::Node>& nodes() const { return network_.nodes; }
    const std::vector<Data::Path>& paths() const { return network_.paths; }
    std::string json() const;

private:
    void addLine(const std::string& line);

    Data::Network network_;
    int floorCount_ = 0;
    std::string extraMembers_;
};

/// The letters of a route's vertices. A custom vertex reads '*'.
std::string letters(const PathResult& route);

}  // namespace LUM::test
