// The high-contrast HUD: with the setting on, the plates over the world turn
// solid with a thick rim and the text white or yellow; the panels that take
// the screen keep their look; switched off, everything is as it was drawn.
#include <gtest/gtest.h>

#include "platform/accessibility.hpp"
#include "platform/store/prefs_store.hpp"
#include "platform/store/stored_accessibility.hpp"
#include "platform/ui.hpp"
#include "presentation/high_contrast_hud.hpp"
#include "presentation_world.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {
namespace {

const Color panel_plate{0.06f, 0.1f, 0.16f, 0.85f};  // the HUD's see-through navy
const Color gold_row{1.f, 0.76f, 0.1f, 0.88f};       // the leader's row in the standings
const Color soft_text{0.78f, 0.84f, 0.9f, 1.f};
const Color gold_text{1.f, 0.76f, 0.1f, 1.f};
const Color ink_text{0.06f, 0.1f, 0.16f, 1.f};

class HighContrastHud : public PresentationWorld {
protected:
    HighContrastHud() {
        canvas = asleep("Canvas");
        canvas->add_component<Canvas>();
        hud = canvas->add_component<high_contrast_hud>();
        lap = plate("Lap Panel", canvas, panel_plate, 40);
        lap_title = text("Lap Title", lap, gold_text);
        lap_count = text("Current Lap", lap, soft_text);
        row = plate("Bar 0", canvas, gold_row, 40);
        row_name = text("Name", row, ink_text);
        track = plate("Nitro Track", canvas, panel_plate, 12);
        // A plain see-through frame, no style (the minimap's).
        minimap_frame = engine.create_object("MiniMap", canvas)->add_component<Image>();
        minimap_frame->color = panel_plate;
        GameObject* pause = engine.create_object("Pause Panel", canvas);
        pause->add_component<ModalPanel>();
        pause_card = plate("Card", pause, panel_plate, 300);
        pause_title = text("Title", pause_card->object().parent(), soft_text);
    }

    Image* plate(const std::string& name, GameObject* parent, Color colour, float height) {
        GameObject* o = engine.create_object(name, parent);
        o->add_component<UiRect>()->size = {200.f, height};
        auto* image = o->add_component<Image>();
        image->color = colour;
        auto* style = o->add_component<PanelStyle>();
        style->outline = {1, 1, 1, 0.1f};
        style->outline_width = 1.f;
        return image;
    }
    TextLabel* text(const std::string& name, const Image* parent, Color colour) {
        return text(name, &parent->object(), colour);
    }
    TextLabel* text(const std::string& name, GameObject* parent, Color colour) {
        auto* label = engine.create_object(name, parent)->add_component<TextLabel>();
        label->color = colour;
        return label;
    }
    static const PanelStyle& style_of(const Image* image) { return *image->object().get_component<PanelStyle>(); }

    GameObject* canvas = nullptr;
    high_contrast_hud* hud = nullptr;
    Image *lap = nullptr, *row = nullptr, *track = nullptr, *minimap_frame = nullptr, *pause_card = nullptr;
    TextLabel *lap_title = nullptr, *lap_count = nullptr, *row_name = nullptr, *pause_title = nullptr;
};

TEST_F(HighContrastHud, OffTheHudIsDrawnAsTheSceneHasIt) {
    canvas->set_active(true);
    frames(2);
    EXPECT_FALSE(hud->in_high_contrast());
    EXPECT_EQ(lap->color, panel_plate);
    EXPECT_EQ(lap_count->color, soft_text);
    EXPECT_FALSE(lap_count->shadow);
}

TEST_F(HighContrastHud, OnThePlatesTurnSolidWithAThickRimAndTheTextWhiteOrYellow) {
    accessibility().high_contrast = true;
    canvas->set_active(true);
    frames(1);
    ASSERT_TRUE(hud->in_high_contrast());
    // A dark plate: solid near-black, a thick white rim.
    EXPECT_EQ(lap->color.a, 1.f);
    EXPECT_LT(lap->color.r + lap->color.g + lap->color.b, 0.15f);
    EXPECT_EQ(style_of(lap).outline, Color(1, 1, 1, 1));
    EXPECT_GE(style_of(lap).outline_width, 3.f);
    // A bright plate keeps its colour, made solid, with a thick dark rim; its dark text turns black.
    EXPECT_EQ(row->color, Color(gold_row.r, gold_row.g, gold_row.b, 1.f));
    EXPECT_LT(style_of(row).outline.r, 0.1f);
    EXPECT_GE(style_of(row).outline_width, 3.f);
    EXPECT_EQ(row_name->color, Color(0, 0, 0, 1));
    // Light text white, gold text a brighter yellow, both with a shadow.
    EXPECT_EQ(lap_count->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(lap_count->shadow);
    EXPECT_EQ(lap_title->color.r, 1.f);
    EXPECT_GT(lap_title->color.g, gold_text.g);
    EXPECT_LT(lap_title->color.b, 0.3f);
    // A thin well turns solid but is not all rim; a plain see-through frame turns solid.
    EXPECT_EQ(track->color.a, 1.f);
    EXPECT_EQ(style_of(track).outline_width, 1.f);
    EXPECT_EQ(minimap_frame->color.a, 1.f);
    // The pause panel is a card of its own, not the HUD.
    EXPECT_EQ(pause_card->color, panel_plate);
    EXPECT_EQ(pause_title->color, soft_text);
}

TEST_F(HighContrastHud, SwitchedOffInPlayEverythingIsAsItWasDrawn) {
    accessibility().high_contrast = true;
    canvas->set_active(true);
    frames(1);
    accessibility().high_contrast = false;
    frames(1);
    EXPECT_FALSE(hud->in_high_contrast());
    EXPECT_EQ(lap->color, panel_plate);
    EXPECT_EQ(style_of(lap).outline, Color(1, 1, 1, 0.1f));
    EXPECT_EQ(style_of(lap).outline_width, 1.f);
    EXPECT_EQ(row->color, gold_row);
    EXPECT_EQ(row_name->color, ink_text);
    EXPECT_EQ(lap_title->color, gold_text);
    EXPECT_FALSE(lap_count->shadow);
    EXPECT_EQ(minimap_frame->color, panel_plate);
    // And on again: the same look as the first time.
    accessibility().high_contrast = true;
    frames(1);
    EXPECT_EQ(lap->color.a, 1.f);
    EXPECT_EQ(style_of(lap).outline, Color(1, 1, 1, 1));
}

TEST_F(HighContrastHud, TheSettingComesBackAfterARestartWithTheOthers) {
    TempDir folder;
    const auto file = folder.path() / "prefs.sqlite";
    {
        PrefsStore store(file);
        Accessibility chosen;
        chosen.high_contrast = true;
        chosen.reduced_motion = true;
        chosen.text_percent = 130;
        save_accessibility(store, chosen);
    }
    PrefsStore reopened(file);
    Accessibility restored;
    load_accessibility(reopened, restored);
    EXPECT_TRUE(restored.high_contrast);
    EXPECT_TRUE(restored.reduced_motion);
    EXPECT_TRUE(restored.captions);
    EXPECT_EQ(restored.text_percent, 130);
    // A store that never had it: off.
    Accessibility fresh;
    load_accessibility(PrefsStore::in_memory(), fresh);
    EXPECT_FALSE(fresh.high_contrast);
}

// The restored setting is what the HUD of the next run draws.
TEST_F(HighContrastHud, AStoredSettingDrawsTheNextRunsHudInHighContrast) {
    prefs().set_int("high_contrast", 1);
    load_accessibility(prefs(), accessibility());
    canvas->set_active(true);
    frames(1);
    EXPECT_TRUE(hud->in_high_contrast());
    EXPECT_EQ(lap->color.a, 1.f);
}

}  // namespace
}  // namespace velkaro::test
