/*
 * Turns ASCII drawings into a small routing network and prints it as the JSON document a map would
 * be loaded from. Each drawing is read twice, as rows for the horizontal strokes and as columns
 * for the vertical ones, and both readings go through the same line scanner. Drawn and explicitly
 * added connections all end in one list of paths, whose length gives the next id. Slots and id
 * lookups work on that list as it stands, so paths have to be added first.
 */
#include "support/Venue.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "base/Containers.h"
#include "base/Text.h"

namespace LUM::test {
namespace {

using PathType = Edge::PathType;

std::vector<std::string> rowsOf(const std::string& drawing) {
    std::vector<std::string> rows;
    std::istringstream stream(drawing);
    for (std::string row; std::getline(stream, row);) rows.push_back(row);
    return rows;
}

// Transposes the drawing so that vertical strokes can be scanned like horizontal ones: the rows
// "A", "|", "B" become the single column "A|B". Columns start as spaces at full height, so rows
// may differ in length.
std::vector<std::string> columnsOf(const std::vector<std::string>& rows) {
    std::vector<std::string> columns;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (columns.size() < rows[y].size()) columns.resize(rows[y].size(), std::string(rows.size(), ' '));
        for (std::size_t x = 0; x < rows[y].size(); ++x) columns[x][y] = rows[y][x];
    }
    return columns;
}

/// Keeps the letters and `strokes`, and blanks the rest.
std::string only(const std::string& strokes, std::string line) {
    // Blanking the strokes of the other direction keeps a '|' that happens to stand between two
    // letters of a row from joining them.
    const auto isOther = [&](char c) { return !std::isalpha(c) && !contains(strokes, c); };
    std::replace_if(line.begin(), line.end(), isOther, ' ');
    return line;
}

template <typename Item, typename ToJson>
std::string jsonArray(const std::vector<Item>& items, ToJson toJson) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "" : ",") + toJson(item);
    return "[" + text + "]";
}

std::string intJson(int value) {
    return std::to_string(value);
}

std::string slotJson(const Data::TimeSlot& slot) {
    // The c_str() pointers belong to temporaries, which live until this full expression ends, so
    // formatting has to happen within it.
    return formatString(R"({"days_of_week":%s,"group_of_date":%s,"starts_at":"%s","ends_at":"%s"})",
                        jsonArray(slot.getDayOfWeek(), intJson).c_str(),
                        jsonArray(slot.getGroupOfDates(), intJson).c_str(), slot.getStartsAt().c_str(),
                        slot.getEndsAt().c_str());
}

std::string pathJson(const Data::Path& path) {
    return formatString(R"({"id":%d,"path_type_id":%d,"start_node_id":%d,"end_node_id":%d,)"
                        R"("computed_distance":%g,"computed_duration":%g,"time_slots":%s})",
                        path.id, path.pathTypeId, path.startNodeId, path.endNodeId, path.distance, path.duration,
                        jsonArray(path.timeSlots, slotJson).c_str());
}

std::string nodeJson(const Data::Node& node) {
    return formatString(R"({"id":%d,"map_id":%d,"x":%g,"y":%g})", node.id, node.mapId, node.x, node.y);
}

std::string floorJson(int id) {
    return formatString(R"({"id":%d,"name":"L%d","width":1024,"height":1024,"tile_size":256})", id, id);
}

}  // namespace

// The count goes up first, so the first floor gets id 1. A letter in column 3 of row 0 lands at x
// = 100 + 3 * 10 = 130, y = 100. Letters must differ across all floors, since a repeated one adds
// a second node with the same id.
Venue& Venue::floor(const std::string& drawing) {
    ++floorCount_;
    const auto rows = rowsOf(drawing);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const Point place = at(x, y);
            if (std::isalpha(rows[y][x])) network_.nodes.push_back({rows[y][x], floorCount_, {}, place.x, place.y});
        }
    }
    // Rows come before columns, which fixes the path ids: horizontal paths of a floor are numbered
    // before its vertical ones.
    for (const auto& row : rows) addLine(only("-<>", row));
    for (const auto& column : columnsOf(rows)) addLine(only("|", column));
    return *this;
}

// Looks from each letter over an unbroken run of strokes to the next letter. In "A--B->C", A at 0
// meets B at 3 and gives two paths of 3 seconds, then B meets C at 6 and gives one.
void Venue::addLine(const std::string& line) {
    for (std::size_t start = 0; start < line.size(); ++start) {
        const std::size_t end = line.find_first_not_of("-<>|", start + 1);
        // Letters that touch, or a run that reaches the end of the line, make no path.
        if (end == std::string::npos || end == start + 1) continue;
        if (!std::isalpha(line[start]) || !std::isalpha(line[end])) continue;
        // The substring includes the starting letter, so its size equals the distance between the
        // two letters: "A--" is 3.
        const std::string strokes = line.substr(start, end - start);
        if (!contains(strokes, '<')) path(line[start], line[end], strokes.size());
        if (!contains(strokes, '>')) path(line[end], line[start], strokes.size());
    }
}

// Ids count up from 1 in the order of adding. The one number serves as both distance and duration.
Venue& Venue::path(char from, char to, double seconds, PathType type) {
    const int id = static_cast<int>(network_.paths.size()) + 1;
    network_.paths.push_back({id, static_cast<int>(type), from, to, true, seconds, seconds});
    return *this;
}

Venue& Venue::escalator(char lower, char upper, double seconds) {
    return path(lower, upper, seconds, PathType::EscalatorUp);
}

// The upward path is added first and so has the lower id of the two.
Venue& Venue::stairs(char lower, char upper, double seconds) {
    return path(lower, upper, seconds, PathType::StairsUp).path(upper, lower, seconds, PathType::StairsDown);
}

Venue& Venue::lift(char lower, char upper, double seconds) {
    return path(lower, upper, seconds, PathType::LiftUp).path(upper, lower, seconds, PathType::LiftDown);
}

Venue& Venue::openDuring(char a, char b, const Data::TimeSlot& slot) {
    for (Data::Path& path : network_.paths) {
        // Sorting both pairs makes the direction irrelevant. The plus signs turn the letters into
        // the ints that node ids are. Paths added after this call do not get the slot.
        if (std::minmax(path.startNodeId, path.endNodeId) == std::minmax<int>(+a, +b)) path.timeSlots.push_back(slot);
    }
    return *this;
}

Venue& Venue::with(const std::string& members) {
    // Each addition ends in a comma because the usual members follow it in the document.
    extraMembers_ += members + ",";
    return *this;
}

// With parallel paths, such as a walk and a later lift between the same letters, the one added
// last is returned. Throws if there is none.
int Venue::pathId(char from, char to) const {
    const auto joins = [&](const Data::Path& path) { return path.startNodeId == from && path.endNodeId == to; };
    if (const Data::Path* path = findLast(network_.paths, joins)) return path->id;
    throw std::invalid_argument(formatString("no path from %c to %c", from, to));
}

std::string Venue::json() const {
    std::vector<int> floorIds;
    for (int id = 1; id <= floorCount_; ++id) floorIds.push_back(id);
    // The first of two members with one name counts, so the extra ones can replace the usual.
    return formatString(R"({%s"map_scale":%g,"maps":%s,"nodes":%s,"paths":%s})", extraMembers_.c_str(), kUnitsPerMetre,
                        jsonArray(floorIds, floorJson).c_str(), jsonArray(nodes(), nodeJson).c_str(),
                        jsonArray(paths(), pathJson).c_str());
}

std::string letters(const PathResult& route) {
    std::string text;
    for (const PathNode& node : route.nodes) text += node.current->id < 0 ? '*' : static_cast<char>(node.current->id);
    return text;
}

}  // namespace LUM::test
