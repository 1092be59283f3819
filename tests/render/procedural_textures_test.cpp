// The pictures made in code: the layout the built-in looks depend on.
#include <gtest/gtest.h>

#include "platform/render/procedural_textures.hpp"

namespace velkaro::render {
namespace {

// The channels widen to int before the sum, so white adds up to 765 instead of wrapping and comes
// out as 255. Alpha takes no part.
int brightness(glm::u8vec4 p) { return (p.r + p.g + p.b) / 3; }

TEST(ProceduralTextures, CheckerHasFourCellsDarkAtTheTopLeft) {
    const Image c = checker_image(64);
    ASSERT_EQ(c.width, 64);
    // Two cells a side make each one 32 pixels wide, so 10 and 50 land inside the first and the
    // second, clear of the borders.
    EXPECT_EQ(brightness(c.pixel(10, 10)), 0);
    EXPECT_EQ(brightness(c.pixel(50, 10)), 255);
    EXPECT_EQ(brightness(c.pixel(10, 50)), 255);
    EXPECT_EQ(brightness(c.pixel(50, 50)), 0);
}

TEST(ProceduralTextures, RoadHasEdgeLinesAndADashedMiddle) {
    const Image road = road_image(256);
    // Fractions of the width are cut to whole columns: 0.06 gives 15, on the edge line, and 0.3
    // gives 76, on the asphalt between that line and the dashes.
    const int left_line = int(0.06f * 256), middle = 128, lane = int(0.3f * 256);
    for (int y : {10, 200}) EXPECT_GT(brightness(road.pixel(left_line, y)), 200) << "edge line at row " << y;
    EXPECT_LT(brightness(road.pixel(lane, 100)), 100) << "asphalt";
    int dashed = 0, bare = 0;
    // Each row adds to exactly one of the two counts, so they total 256 and an even dash pattern
    // gives 128 of each.
    for (int y = 0; y < 256; ++y) (brightness(road.pixel(middle, y)) > 200 ? dashed : bare)++;
    EXPECT_NEAR(dashed, 128, 2);
    EXPECT_NEAR(bare, 128, 2);
}

TEST(ProceduralTextures, FacadeHasAWindowInsideAPlainMargin) {
    const Image facade = building_windows_image(64);
    // At 64 pixels a uv of 0.02 is 1.28 pixels in from the corner, hence column 1 here and,
    // further down, row 62 counted from the top.
    const glm::u8vec4 wall = facade.pixel(1, 1);
    const glm::u8vec4 glass = facade.pixel(32, 30);
    EXPECT_GT(glass.b, glass.r) << "glass is bluish";
    EXPECT_NE(brightness(wall), brightness(glass));
    // The roof samples uv (0.02, 0.02): bottom-left margin, the wall colour.
    EXPECT_EQ(facade.pixel(1, 62), wall);
}

TEST(ProceduralTextures, GrassIsGreenAndTilesWithoutASeam) {
    const Image grass = grass_image(256);
    int largest_step = 0;
    for (int y = 0; y < 256; y += 16) {
        const glm::u8vec4 p = grass.pixel(0, y);
        EXPECT_GT(p.g, p.r);
        EXPECT_GT(p.g, p.b);
        // When the picture repeats, column 255 sits beside column 0, so the two are compared as
        // neighbours.
        largest_step = std::max(largest_step, std::abs(int(grass.pixel(255, y).g) - int(p.g)));
    }
    EXPECT_LT(largest_step, 12) << "the right edge runs on into the left";
}

TEST(ProceduralTextures, WaterIsBlueAndTilesWithoutASeam) {
    const Image water = water_image(128);
    int largest_step = 0;
    for (int y = 0; y < 128; y += 8) {
        const glm::u8vec4 p = water.pixel(0, y);
        EXPECT_GT(p.b, p.r);
        largest_step = std::max(largest_step, std::abs(int(water.pixel(127, y).b) - int(p.b)));
    }
    EXPECT_LT(largest_step, 24) << "the right edge runs on into the left";
}

TEST(ProceduralTextures, ShadowIsDarkInTheMiddleAndClearAtTheEdges) {
    const Image shadow = soft_shadow_image(64);
    EXPECT_EQ(shadow.pixel(32, 32).a, 255);
    EXPECT_EQ(shadow.pixel(32, 32).r, 0);
    // Steps of 7 from 0 end at 63, so both ends of the top row and of the left column are tried.
    for (int i = 0; i < 64; i += 7) {
        EXPECT_EQ(shadow.pixel(i, 0).a, 0) << "a hard edge along the top at " << i;
        EXPECT_EQ(shadow.pixel(0, i).a, 0) << "a hard edge along the side at " << i;
    }
    // It fades the whole way out, never in steps.
    int largest_step = 0;
    // A fall of 255 spread evenly over these 31 steps would be about 8 each, so the limit of 40
    // leaves room for a curve but not for a sudden edge.
    for (int x = 33; x < 64; ++x)
        largest_step = std::max(largest_step, std::abs(int(shadow.pixel(x, 32).a) - int(shadow.pixel(x - 1, 32).a)));
    EXPECT_LT(largest_step, 40);
}

TEST(ProceduralTextures, EveryKindIsMade) {
    for (ProceduralTexture kind :
         {ProceduralTexture::checker, ProceduralTexture::road, ProceduralTexture::building_windows,
          ProceduralTexture::grass, ProceduralTexture::sand, ProceduralTexture::snow, ProceduralTexture::paving,
          ProceduralTexture::water, ProceduralTexture::energy, ProceduralTexture::barrier_stripes,
          ProceduralTexture::kerb, ProceduralTexture::soft_shadow}) {
        const Image image = make_procedural_texture(kind);
        EXPECT_FALSE(image.empty());
        EXPECT_EQ(image.rgba.size(), std::size_t(image.width * image.height * 4));
    }
}

}  // namespace
}  // namespace velkaro::render
