/*
 * Tests the thinning of point lists, then the drawer that gathers points into sub paths, measures
 * them and paints them.
 */
#include <gmock/gmock.h>

#include "ar/DouglasPeucker.h"
#include "ar/PathDrawer.h"
#include "support/view/Phone.h"

namespace LUM::test {
namespace {

using Points = std::vector<stage::Vec2>;

TEST(DouglasPeucker, KeepsTheBendsBeyondEpsilon) {
    const struct {
        const char* what;
        Points points, kept;
    } cases[] = {
        {"nothing", {}, {}},
        {"doubling back", {{0, 0}, {9, 0}, {4, 0}}, {{0, 0}, {4, 0}}},
        {"exactly epsilon", {{0, 0}, {4, 2}, {8, 0}}, {{0, 0}, {8, 0}}},
        {"the first of equals", {{0, 0}, {4, 3}, {5, 3}, {9, 0}}, {{0, 0}, {4, 3}, {9, 0}}},
        {"a loop", {{0, 0}, {5, 0}, {9, 0}, {9, 9}, {0, 0}}, {{0, 0}, {9, 0}, {9, 9}, {0, 0}}},
    };
    // Epsilon is 2, and distance is measured to the line through the end points, so {9, 0} in
    // "doubling back" counts as 0 away. In "the first of equals", {5, 3} is only about 0.5 from
    // the line {4, 3} to {9, 0} and goes.
    for (const auto& [what, points, kept] : cases) EXPECT_EQ(DouglasPeucker::douglasPeucker(points, 2), kept) << what;
}

TEST(PathDrawer, CollectsOnlyWhileASubPathIsOpen) {
    const auto drawer = PathDrawer::create();
    drawer->pushPoint({7, 7});
    drawer->begin();
    drawer->begin();
    drawer->pushPoints({{0, 0}, {3, 4}});
    // Closes the sub path of length 5 and opens another. `clear` drops the closed one but not the
    // open points, so {0, 0} and {0, 8} later make 8. Until then the total still reads 5.
    drawer->begin();
    drawer->pushPoint({0, 0});
    EXPECT_EQ(drawer->getNumberOfSubPath(), 1);
    EXPECT_EQ(drawer->getSubPathAtIndex(-1), nullptr);
    EXPECT_EQ(drawer->getSubPathAtIndex(1), nullptr);

    drawer->clear();
    EXPECT_EQ(drawer->getTotalLength(), 5);
    drawer->pushPoint({0, 8});
    drawer->end();
    EXPECT_EQ(drawer->getNumberOfSubPath(), 1);
    EXPECT_EQ(drawer->getTotalLength(), 8);
}

TEST(PathDrawer, DrawsTranslucentBlueOnWiderWhite) {
    Phone phone;
    stage::director().setClearColor(stage::color::kClear);
    const auto drawer = PathDrawer::create();
    phone.show().addChild(drawer);
    drawer->setLineWidth(40);
    drawer->begin();
    drawer->pushPoints({{100, 100}, {100, 300}});
    drawer->end();

    const Screenshot picture = phone.picture();
    EXPECT_TRUE(isNear(picture.at({100, 200}), {48, 151, 207, 224})) << picture.at({100, 200});
    // This is 38 from the centre line, beyond the blue. Four equal channels of 102 are white at 40
    // percent, with the colour multiplied by alpha.
    EXPECT_TRUE(isNear(picture.at({138, 200}), {102, 102, 102, 102})) << picture.at({138, 200});
    drawer->clear();
    EXPECT_EQ(phone.picture().count(Screenshot::unlike(stage::color::kClear)), 0);
}

}  // namespace
}  // namespace LUM::test
