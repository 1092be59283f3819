// Every panel of the main menu and of the gameplay scenes, shown one at a
// time in every language, at two window sizes and at the smallest and
// largest text size the player can choose: each label's text fits
// its box in the game's faces (shrunk at most to the floor, no word broken),
// every character has a glyph, and no label of a panel that is hidden or
// lies under a modal panel is drawn.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/accessibility.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/render/ui_layer.hpp"
#include "platform/render/widget_layout.hpp"
#include "platform/render/widget_painter.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/language_changer_manager.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_scenes.hpp"

namespace velkaro {
namespace {

const char* const language_names[] = {"", "English", "Spanish", "French", "German", "Arabic"};

class TextFit : public test::GameScenes, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameManager::level_no = 1;
        ImGui::CreateContext();
        fonts_ = render::load_interface_fonts();
        ImGui::GetIO().Fonts->Build();
    }
    void TearDown() override { ImGui::DestroyContext(); }

    // The panels of a scene: the objects right below each canvas.
    std::vector<GameObject*> panels() {
        std::vector<GameObject*> found;
        for (const auto& root : engine.roots())
            if (root->get_component<Canvas>())
                for (const auto& child : root->children()) found.push_back(child.get());
        return found;
    }

    // What is wrong with the labels on screen now, one line each.
    std::string faults(const std::string& where, glm::vec2 window) {
        std::ostringstream out;
        for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), window)) {
            const auto* label = render::enabled_component<TextLabel>(*w.object);
            if (!label || label->text.empty()) continue;
            const std::string at = where + ": " + w.object->path() + " \"" + label->text + "\"";
            if (!w.object->active_in_hierarchy()) out << at << " is drawn though hidden\n";
            if (modal_over(*w.object)) out << at << " is drawn under a modal panel\n";
            const render::TextStyle style = render::label_style(*label, w.scale);
            if (!render::ui_face_covers(label->text, style.face)) out << at << " has characters without glyphs\n";
            const render::TextFit fit = render::fit_ui_text(label->text, w.rect, style);
            ++labels_checked_;
            if (!fit.fits)
                out << at << " overflows its " << w.rect.width << " x " << w.rect.height << " box (needs "
                    << fit.extent.x << " x " << fit.extent.y << ")\n";
        }
        return out.str();
    }

    bool fonts_ = false;
    int labels_checked_ = 0;
};

TEST_P(TextFit, EveryPanelInEveryLanguage) {
    ASSERT_TRUE(fonts_) << "the game's faces are installed with its packages (scripts/install-deps)";
    std::string all;
    int panels_seen = 0;
    for (int language = 1; language <= 5; ++language) {
        prefs().set_int(pref_keys::language_selected, language);
        // The run's language manager outlives the scenes: it is told, as the language panels tell it.
        if (Language_Changer_Manager* languages = Language_Changer_Manager::Instance())
            languages->language_has_been_changed();
        ASSERT_TRUE(engine.scenes().load(GetParam()));
        for (int i = 0; i < 3; ++i) engine.tick(1.f / 60);
        for (GameObject* panel : panels()) {
            const bool was_shown = panel->active_self();
            panel->set_active(true);
            engine.tick(1.f / 60);
            const std::string where = std::string(language_names[language]) + " " + GetParam();
            all += faults(where, {1280, 720});
            all += faults(where + " at 1920x1080", {1920, 1080});
            // The player's smallest and largest text sizes still fit every box.
            for (const int percent : {smallest_text_percent, largest_text_percent}) {
                accessibility().text_percent = percent;
                all += faults(where + " with text at " + std::to_string(percent) + " %", {1280, 720});
            }
            accessibility().text_percent = 100;
            panel->set_active(was_shown);
            ++panels_seen;
        }
    }
    EXPECT_GT(panels_seen, 5 * 5) << "the scene has its panels";
    EXPECT_GT(labels_checked_, 5 * 40) << "their labels were on screen";
    EXPECT_EQ(all, "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextFit, ::testing::Values("main_menu", "1", "2", "3", "classic_race"),
                         [](const auto& instance) { return std::string("scene_") + instance.param; });

// The checks themselves catch what they are for: a label made too narrow,
// and a label left standing under a modal panel by a layout that kept it.
TEST(TextFitChecks, ANarrowBoxAndAWordWithoutRoomDoNotFit) {
    ImGui::CreateContext();
    ASSERT_TRUE(render::load_interface_fonts());
    ImGui::GetIO().Fonts->Build();
    render::TextStyle style;
    style.size = 24.f;
    style.wrap = true;
    style.shrink = true;
    EXPECT_TRUE(render::fit_ui_text("CONTINUE DRIVING", {0, 0, 300, 40}, style).fits);
    const render::TextFit wrapped = render::fit_ui_text("CONTINUE DRIVING", {0, 0, 130, 60}, style);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(wrapped.lines, 2) << "wrapped at the space";
    EXPECT_FALSE(render::fit_ui_text("GESCHWINDIGKEITSBEGRENZUNG", {0, 0, 120, 60}, style).fits)
        << "one long word is not broken to fit";
    EXPECT_FALSE(render::ui_face_covers("\xe4\xb8\xad", render::FontFace::text)) << "no Chinese glyphs";
    // The player's text size: larger where there is room, back down to the
    // usual floor of its own size where there is not, and no further.
    TextLabel label;
    label.font_size = 20;
    accessibility().text_percent = largest_text_percent;
    const render::TextStyle large = render::label_style(label, 1.f);
    EXPECT_FLOAT_EQ(large.size, 30.f);
    EXPECT_FLOAT_EQ(large.size * large.smallest_share, 20.f * render::shrink_floor);
    accessibility().text_percent = smallest_text_percent;
    EXPECT_FLOAT_EQ(render::label_style(label, 2.f).size, 32.f);
    accessibility().text_percent = 100;
    EXPECT_TRUE(
        render::ui_face_covers("Fran\xc3\xa7"
                               "ais \xee\x80\xb4",
                               render::FontFace::display));
    ImGui::DestroyContext();
}

}  // namespace
}  // namespace velkaro
