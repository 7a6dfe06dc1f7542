#include <gmock/gmock.h>

#include "stage/services/ImageScaling.h"

namespace stage {
namespace {

using testing::ElementsAreArray;

Image imageOf(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Image::kBytesPerPixel)};
}

TEST(ImageScaling, HalvesEachSideThatIsOverItsLimitUntilItIsWithin) {
    const struct {
        int width, height;
        PixelLimit limit;
        bool fits;
        int shrunkWidth, shrunkHeight;
    } cases[] = {
        {400, 400, {80, 80}, false, 50, 50},
        {1024, 8, {256, 256}, false, 256, 8},    // only the side that is over
        {1000, 3, {250, 2}, false, 250, 2},      // halved twice, and once
        {5, 3, {2, 2}, false, 2, 2},             // the blocks at the edges are cut short
        {7, 1, {3, 8}, false, 2, 1},             // 4 would still be over
        {512, 512, {512, 512}, true, 512, 512},  // a side at its limit is within it
        {60, 30, {80, 80}, true, 60, 30},
        {9, 2, {0, -5}, false, 1, 1},  // a limit below 1 counts as 1
    };
    for (const auto& [width, height, limit, fits, shrunkWidth, shrunkHeight] : cases) {
        const Image image = imageOf(width, height);
        EXPECT_EQ(fitsWithin(image, limit), fits) << width << " x " << height;
        const Image shrunk = shrink(image, limit);
        EXPECT_EQ(shrunk.width, shrunkWidth) << width << " x " << height;
        EXPECT_EQ(shrunk.height, shrunkHeight) << width << " x " << height;
        EXPECT_EQ(shrunk.pixels.size(), std::size_t(shrunkWidth) * shrunkHeight * Image::kBytesPerPixel);
    }
}

TEST(ImageScaling, EachPixelIsTheRoundedMeanOfItsBlock) {
    // One channel of five by three pixels, shrunk to two by two: blocks of four by two.
    const std::uint8_t reds[] = {
        0,  10, 20, 30, 200,  //
        40, 50, 60, 70, 100,  //
        1,  2,  3,  4,  9,
    };
    Image image = imageOf(5, 3);
    for (std::size_t i = 0; i < std::size(reds); ++i) {
        image.pixels[i * Image::kBytesPerPixel] = reds[i];
        image.pixels[i * Image::kBytesPerPixel + 3] = 255;
    }

    const Image shrunk = shrink(image, {2, 2});

    std::vector<std::uint8_t> shrunkReds, alphas;
    for (std::size_t at = 0; at < shrunk.pixels.size(); at += Image::kBytesPerPixel) {
        shrunkReds.push_back(shrunk.pixels[at]);
        alphas.push_back(shrunk.pixels[at + 3]);
    }
    // 280 / 8, 300 / 2, 10 / 4 rounded up, 9.
    EXPECT_THAT(shrunkReds, ElementsAreArray({35, 150, 3, 9}));
    EXPECT_THAT(alphas, ElementsAreArray({255, 255, 255, 255}));
}

}  // namespace
}  // namespace stage
