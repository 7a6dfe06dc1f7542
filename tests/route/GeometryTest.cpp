/*
 * Pins down the plane geometry that route positions rest on, with inputs whose answers can be
 * worked out by hand. Most tests walk a table of cases and compare coordinates exactly, so a
 * change in rounding, in tie-breaking or in the treatment of degenerate input shows up as a
 * failure. The tests share no state and can run in any order.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "route/GeoCoordinate.h"
#include "route/Utilities.h"

namespace LUM::test {
namespace {

using namespace GeoCoordinate;
using testing::FieldsAre;

// Right triangles with sides 3, 4 and 5 keep the distances exact. {13, 4} lies beyond the end {10,
// 0}, so the answer is that end, at a distance of 5 from the offset (3, 4). The fourth case is a
// segment without length, which must act as a single point.
TEST(Geometry, APointProjectsOntoASegmentAndNoFurtherThanItsEnds) {
    const struct {
        Point p, a, b, nearest;
        float distance;
    } cases[] = {
        {{5, 5, 7}, {0, 0, 3}, {10, 0, 3}, {5, 0}, 5},     {{-3, 4}, {0, 0, 3}, {10, 0, 3}, {0, 0}, 5},
        {{13, 4}, {0, 0, 3}, {10, 0, 3}, {10, 0}, 5},      {{4, 5}, {1, 1, 3}, {1, 1, 9}, {1, 1}, 5},
        {{0, 4}, {0, 0}, {4, 4}, {2, 2}, std::sqrt(8.0F)},
    };
    for (const auto& [p, a, b, nearest, expectedDistance] : cases) {
        // No distance is negative, so a call that leaves the output unwritten fails the comparison
        // below.
        float distance = -1;
        // The third field must come back as 0 although the inputs carry 3, 7 or 9 there.
        EXPECT_THAT(nearestPointToPointOnLineSegment(p, a, b, &distance), FieldsAre(nearest.x, nearest.y, 0));
        EXPECT_EQ(distance, expectedDistance);
    }
}

TEST(Geometry, TheFirstOfEquallyNearSegmentsWins) {
    const Point hairpin[] = {{1, 1}, {11, 1}, {11, 5}, {1, 5}};
    // {2, 3} is 2 away from both long legs, and the earlier one wins. {2, 4} is 3 from the lower
    // leg and 1 from the upper. With a count of 1 there is no segment, and the result is the zero
    // point.
    EXPECT_THAT(nearestRegionPolylineLocationToCoordinate(hairpin, 4, {2, 3}), FieldsAre(2, 1, 0));
    EXPECT_THAT(nearestRegionPolylineLocationToCoordinate(hairpin, 4, {2, 4}), FieldsAre(2, 5, 0));
    EXPECT_THAT(nearestRegionPolylineLocationToCoordinate(hairpin, 1, {2, 4}), FieldsAre(0, 0, 0));
}

TEST(Geometry, TheShortPolylineSearchReadsNoMoreThanItsCountOrSixPoints) {
    const Point line[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
    const std::pair<int, float> cases[] = {{-1, 0}, {1, 0}, {3, 3}, {6, 6}, {7, 6}};
    // The target lies past the end of the line, so x of the answer tells the last point that was
    // read. A count of 7 still gives 6, and counts below 2 give 0.
    for (const auto& [count, x] : cases) EXPECT_EQ(nearestPolylineLocationToCoordinate({9, 0}, line, count).x, x);
}

TEST(Geometry, TheNotchOfAPolygonIsOutside) {
    // The notch spans x from 2 to 4 above y = 2. {1, 2} is level with the notch's floor, where a
    // horizontal ray runs along an edge and through its corners.
    const std::vector<glm::vec2> cup = {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    const std::pair<glm::vec2, bool> cases[] = {
        {{1, 4}, true}, {{5, 4}, true}, {{1, 2}, true}, {{3, 4}, false}, {{-1, 4}, false}, {{7, 1}, false},
    };
    for (const auto& [p, inside] : cases) EXPECT_EQ(Utilities::isInsidePolygon(p, cup), inside) << p.x << "," << p.y;
    EXPECT_FALSE(Utilities::isInsidePolygon({0, 0}, {}));
}

TEST(Geometry, APointAtADistanceIsCutTowardZero) {
    EXPECT_THAT(calculatePointByDistance({0, 0, 4}, {10, 0}, 2.7F), FieldsAre(2, 0, 0));
    // The full length is 50, so 6 units along give (-3.6, 4.8), cut to (-3, 4). Rounding down
    // would give -4 for x. Equal ends, as in the next case, have no direction and return the
    // start.
    EXPECT_THAT(calculatePointByDistance({0, 0}, {-30, 40}, 6), FieldsAre(-3, 4, 0));
    EXPECT_THAT(calculatePointByDistance({3, 4}, {3, 4}, 6), FieldsAre(3, 4, 0));
}

TEST(Geometry, AnAngleRunsFromStraightDownOnceAround) {
    const std::pair<glm::vec2, double> halfTurns[] = {
        {{0, -1}, -0.5}, {{1, 1}, 0.25}, {{0, 1}, 0.5}, {{-1, 0}, 1}, {{-1, -1}, 1.25}, {{0, 0}, 0},
    };
    const glm::vec2 from(3, 7);
    for (const auto& [offset, turn] : halfTurns) EXPECT_FLOAT_EQ(GetAngle(from, from + offset), turn * M_PI);
}

}  // namespace
}  // namespace LUM::test
