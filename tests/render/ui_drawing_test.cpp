// The interface drawn through ImGui over the views: rectangles, pictures
// with their fills, and text with alignment, read back from the window.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/render/ui_drawing.hpp"
#include "platform/ui.hpp"
#include "render_harness.hpp"

namespace velkaro::render::testing {
namespace {

// Draws through the draw_ui_ functions into a real window and judges the result by the pixels read
// back. Most tests go through ui_frame, which opens a renderer frame and an interface frame, runs
// the drawing and returns the picture; at_pixel or lit_pixels then probes it in window
// coordinates, with y growing downwards. The drawing functions take effect only between
// begin_ui_frame and end_ui_frame. The last tests look into ImGui's font atlas instead, whose
// Arabic part follows a global switch that they set back to false before they end.
const glm::ivec3 black(0, 0, 0);
const glm::ivec3 red(255, 0, 0);

// One frame: a black window, then whatever `draw` puts into the interface.
template <typename Draw>
Image ui_frame(RenderHarness& h, Draw draw) {
    // The order matters: the renderer's frame gives the black ground, the interface frame takes in
    // the drawing, and the pixels are read only once end_ui_frame has put it into the window.
    h.renderer->begin_frame();
    h.ui->begin_ui_frame();
    draw();
    h.ui->end_ui_frame();
    return h.renderer->read_pixels();
}

// Fractions of a pixel are cut off and alpha is dropped, so the comparisons concern red, green and
// blue only.
glm::ivec3 at_pixel(const Image& image, float x, float y) {
    const glm::u8vec4 p = image.pixel(int(x), int(y));
    return {p.r, p.g, p.b};
}

TEST(UiDrawing, RectangleCoversItsPixelsOnly) {
    VELKARO_NEED_RENDERER(h);
    // The rectangle spans x 100 to 150 and y 200 to 240. The probes are its centre, a point 5
    // pixels left of it and one 5 pixels below it.
    const Image picture = ui_frame(*h, [] { draw_ui_rect({100, 200, 50, 40}, {0, 1, 0, 1}); });
    EXPECT_EQ(at_pixel(picture, 125, 220), glm::ivec3(0, 255, 0));
    EXPECT_EQ(at_pixel(picture, 95, 220), black);
    EXPECT_EQ(at_pixel(picture, 125, 245), black);
}

// Whole patches replace what is under them; see-through ones and rounded
// edges mix with it, in the order they were drawn.
TEST(UiDrawing, PatchesCoverOrMixInDrawingOrder) {
    VELKARO_NEED_RENDERER(h);
    const Image picture = ui_frame(*h, [] {
        draw_ui_rect({0, 0, 400, 100}, {1, 0, 0, 1});
        draw_ui_rect({0, 0, 100, 100}, {0, 0, 1, 1});       // whole: blue
        draw_ui_rect({100, 0, 100, 100}, {0, 0, 1, 0.5f});  // half: purple
        draw_ui_image(TextureId::none, {200, 0, 100, 100}, {0, 1, 0, 0.5f});
        draw_ui_rect({300, 0, 100, 100}, {0, 0, 1, 1}, 20.f);  // rounded: its corner keeps the red
        draw_ui_rect({0, 0, 50, 50}, {1, 1, 1, 0.5f});         // over the blue, later
    });
    // Inside the blue patch but beyond the white one, which ends at 50.
    EXPECT_EQ(at_pixel(picture, 75, 75), glm::ivec3(0, 0, 255));
    // Half blue over full red gives 127.5 in both channels, so the tolerance of 3 leaves room for
    // rounding.
    EXPECT_TRUE(color_near(picture.pixel(150, 50), {128, 0, 128}, 3));
    EXPECT_TRUE(color_near(picture.pixel(250, 50), {128, 128, 0}, 3));
    EXPECT_EQ(at_pixel(picture, 350, 50), glm::ivec3(0, 0, 255));
    // The corner's arc has its centre at (320, 20) and a radius of 20. This pixel lies about 26
    // away from it, outside the patch.
    EXPECT_EQ(at_pixel(picture, 301, 1), red);
    EXPECT_TRUE(color_near(picture.pixel(25, 25), {128, 128, 255}, 3));
}

TEST(UiDrawing, OutsideAnInterfaceFrameNothingIsDrawn) {
    VELKARO_NEED_RENDERER(h);
    // No interface frame is open yet. Had these calls been queued, they would turn up in the empty
    // frame that follows, at the pixel probed below.
    draw_ui_rect({100, 200, 50, 40}, {0, 1, 0, 1});
    draw_ui_text("lost", {100, 200, 300, 60}, TextStyle{});
    const Image picture = ui_frame(*h, [] {});
    EXPECT_EQ(at_pixel(picture, 125, 220), black);

    // Empties the log first, so the count below covers only the refused second layer.
    take_log_lines();
    EXPECT_EQ(UiLayer::create(*h->window), nullptr) << "one interface layer at a time";
    EXPECT_EQ(take_log_lines().size(), 1u);
}

TEST(UiDrawing, ImageFillsShowTheirShare) {
    VELKARO_NEED_RENDERER(h);
    // Positions are fractions of the image, so the probes do not depend on where the rectangle
    // lies.
    struct Probe {
        float fx, fy;  // inside the image, 0..1 from its top left
        bool filled;
    };
    struct Case {
        const char* name;
        ImageFill fill;
        std::vector<Probe> probes;
    };
    // The probes pin down the directions: horizontal grows from the left, vertical from the
    // bottom, and radial clockwise from the top. A quarter round therefore covers the upper right,
    // and three quarters leave only the upper left empty.
    const Case cases[] = {
        {"full", {FillMethod::horizontal, 1.f}, {{0.1f, 0.1f, true}, {0.9f, 0.9f, true}}},
        {"half from the left", {FillMethod::horizontal, 0.5f}, {{0.25f, 0.5f, true}, {0.75f, 0.5f, false}}},
        {"a quarter from the bottom", {FillMethod::vertical, 0.25f}, {{0.5f, 0.9f, true}, {0.5f, 0.6f, false}}},
        {"a quarter round",
         {FillMethod::radial, 0.25f},
         {{0.75f, 0.25f, true}, {0.25f, 0.25f, false}, {0.75f, 0.75f, false}}},
        {"three quarters round",
         {FillMethod::radial, 0.75f},
         {{0.75f, 0.75f, true}, {0.25f, 0.75f, true}, {0.25f, 0.25f, false}}},
        {"nothing", {FillMethod::horizontal, 0.f}, {{0.5f, 0.5f, false}}},
        {"more than full holds at full", {FillMethod::vertical, 3.f}, {{0.5f, 0.05f, true}}},
    };
    const UiRect rect{200, 100, 400, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image picture = ui_frame(*h, [&] { draw_ui_image(TextureId::none, rect, {1, 0, 0, 1}, c.fill); });
        // The probe (0.75, 0.25) lands on x = 200 + 0.75 * 400 = 500 and y = 100 + 0.25 * 200 =
        // 150.
        for (const Probe& p : c.probes)
            EXPECT_EQ(at_pixel(picture, rect.x + p.fx * rect.width, rect.y + p.fy * rect.height),
                      p.filled ? red : black)
                << "at " << p.fx << ", " << p.fy;
    }
}

TEST(UiDrawing, ImagesShowTexturesTheRightWayUp) {
    VELKARO_NEED_RENDERER(h);
    const TextureId checker = h->renderer->procedural_texture(ProceduralTexture::checker);
    const UiRect rect{100, 100, 200, 200};
    const Image picture = ui_frame(*h, [&] { draw_ui_image(checker, rect); });
    EXPECT_EQ(at_pixel(picture, 150, 150), black);  // top left dark, as in the picture
    EXPECT_EQ(at_pixel(picture, 250, 150), glm::ivec3(255));
    EXPECT_EQ(at_pixel(picture, 150, 250), glm::ivec3(255));

    // A picture drawn off-screen, with a box in its upper half, keeps it up.
    auto target = RenderTarget::create(128, 128);
    ASSERT_TRUE(target);
    const Material m = colored({1, 0, 0, 1});
    const DrawItem box{h->renderer->builtin_mesh(BuiltinMesh::box), &m, placed({0, 1.2f, 5})};
    // ui_frame does not fit here: the off-screen view has to be drawn before the interface shows
    // its texture, and both belong to the same renderer frame.
    h->renderer->begin_frame();
    h->renderer->draw_view(flat_view(), {&box, 1}, target.get());
    h->ui->begin_ui_frame();
    draw_ui_image(target->texture(), rect);
    h->ui->end_ui_frame();
    const Image shown = h->renderer->read_pixels();
    // The rectangle's middle is at y = 200, so these two probes would swap colours if the target
    // were shown upside down.
    EXPECT_EQ(at_pixel(shown, 200, 150), red);
    EXPECT_EQ(at_pixel(shown, 200, 250), black);
}

// Which part of the box the text's lit pixels fall into.
struct Lit {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Looks only inside the box and counts a pixel as lit when its red is above 128, which leaves out
// the faint edges of letters. Each lit pixel counts twice, once for left or right and once for top
// or bottom; in a box from 100 with width 800, x below 500 is left.
Lit lit_pixels(const Image& picture, const UiRect& r) {
    Lit lit;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (picture.pixel(x, y).r > 128) {
                (float(x) < r.x + r.width / 2 ? lit.left : lit.right)++;
                (float(y) < r.y + r.height / 2 ? lit.top : lit.bottom)++;
            }
    return lit;
}

TEST(UiDrawing, TextKeepsToItsAlignment) {
    VELKARO_NEED_RENDERER(h);
    const UiRect box{100, 100, 800, 300};
    struct Case {
        const char* name;
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        bool on_left, on_top;
    };
    const Case cases[] = {
        {"upper left", HorizontalAlign::left, VerticalAlign::top, true, true},
        {"lower right", HorizontalAlign::right, VerticalAlign::bottom, false, false},
        {"upper right", HorizontalAlign::right, VerticalAlign::top, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.size = 36.f;
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        const Image picture = ui_frame(*h, [&] { draw_ui_text("Laps 2/3", box, style); });
        const Lit lit = lit_pixels(picture, box);
        // Without this an empty picture would pass, as the checks below only ask for zero pixels
        // in the opposite half.
        EXPECT_GT(lit.left + lit.right, 200) << "the text was drawn";
        EXPECT_EQ(c.on_left ? lit.right : lit.left, 0);
        EXPECT_EQ(c.on_top ? lit.bottom : lit.top, 0);
    }

    // Centred text has as much on either side.
    TextStyle centred;
    // A row of equal, symmetrical letters has its lit pixels spread evenly around its middle, so
    // comparing the halves measures the centring.
    centred.size = 36.f;
    centred.horizontal = HorizontalAlign::center;
    centred.vertical = VerticalAlign::middle;
    const Lit lit = lit_pixels(ui_frame(*h, [&] { draw_ui_text("OOOO", box, centred); }), box);
    EXPECT_NEAR(float(lit.left) / float(lit.right), 1.f, 0.1f);
    EXPECT_NEAR(float(lit.top) / float(lit.bottom), 1.f, 0.2f);
}

TEST(UiDrawing, WrappedTextBreaksIntoLinesThatFit) {
    VELKARO_NEED_RENDERER(h);
    const UiRect narrow{100, 100, 160, 400};
    TextStyle style;
    style.size = 24.f;
    style.wrap = true;
    const char* text = "drive to the marked passenger point";
    const Image picture = ui_frame(*h, [&] { draw_ui_text(text, narrow, style); });
    int lowest_lit = 0, rightmost_lit = 0;
    // Scans the whole 1280 by 720 window, not just the box, or a line sticking out could not be
    // seen.
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            if (picture.pixel(x, y).r > 128) {
                lowest_lit = std::max(lowest_lit, y);
                rightmost_lit = std::max(rightmost_lit, x);
            }
    // Lines are 24 high, so the first two end at y = 148 and anything lit below that belongs to a
    // third.
    EXPECT_GT(lowest_lit, 100 + 2 * 24) << "more than two lines";
    EXPECT_LT(rightmost_lit, 100 + 160) << "no line sticks out";
    // Shows that the width really forced the breaks; a text that fits anyway would prove nothing
    // about wrapping.
    EXPECT_GT(measure_ui_text(text, 24.f).x, 160.f) << "unwrapped it would";
}

TEST(UiDrawing, MeasuresLinesAndCoversLatinAndArabic) {
    VELKARO_NEED_RENDERER(h);
    ASSERT_TRUE(h->ui->has_full_font()) << "DejaVu Sans should be installed with the game's packages";
    // The switch alone does not rebuild the atlas; the begin_ui_frame after it does.
    set_interface_arabic(true);
    h->ui->begin_ui_frame();
    EXPECT_FLOAT_EQ(measure_ui_text("one\ntwo", 24.f).y, 48.f);
    // Twice the size should give about twice the width; the 4 pixels allow for rounding.
    EXPECT_GT(measure_ui_text("wide words", 48.f).x, 2.f * measure_ui_text("wide words", 24.f).x - 4.f);
    h->ui->end_ui_frame();
    set_interface_arabic(false);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The lookup below avoids ImGui's fallback glyph, which would otherwise stand in for a missing
    // character and hide the gap. Every font is checked, since each holds glyphs of its own.
    ASSERT_GE(atlas.Fonts.Size, 3);
    // e acute, alef, seen in its initial presentation form, lam-alef ligature.
    for (ImWchar c : {ImWchar(0x00E9), ImWchar(0x0627), ImWchar(0xFEB3), ImWchar(0xFEFB)})
        for (const ImFont* font : atlas.Fonts) EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
}

// Arabic glyphs are most of the atlas: they are there only while Arabic is on
// screen, and the atlas keeps no copy of its pixels once they are uploaded.
TEST(UiDrawing, HoldsArabicGlyphsOnlyWhileArabicIsShown) {
    VELKARO_NEED_RENDERER(h);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Reads the font list afresh on each call, because a rebuild of the atlas can replace the
    // fonts; a pointer kept from before could dangle.
    auto has_alef = [&] { return atlas.Fonts.Size > 0 && atlas.Fonts[0]->FindGlyphNoFallback(0x0627) != nullptr; };
    auto frame = [&] {
        h->ui->begin_ui_frame();
        h->ui->end_ui_frame();
    };
    set_interface_arabic(false);
    frame();
    EXPECT_FALSE(h->ui->has_arabic_glyphs());
    EXPECT_FALSE(has_alef());
    // The yardstick for both later checks: the atlas must grow with Arabic and return to exactly
    // this height without it.
    const int latin_height = atlas.TexHeight;
    set_interface_arabic(true);
    frame();
    EXPECT_TRUE(h->ui->has_arabic_glyphs());
    EXPECT_TRUE(has_alef());
    EXPECT_GT(atlas.TexHeight, latin_height) << "the Arabic forms need room of their own";
    set_interface_arabic(false);
    frame();
    EXPECT_FALSE(has_alef());
    EXPECT_EQ(atlas.TexHeight, latin_height);
    // ImGui can keep the atlas pixels in memory in either of two formats, so both pointers have to
    // be null.
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
    EXPECT_NE(measure_ui_text("Latin", 24.f).x, 0.f) << "measuring needs the glyphs, not the pixels";
}

}  // namespace
}  // namespace velkaro::render::testing
