// The languages of the main menu chosen with the mouse in the window, as a
// new player does: the change opens nothing but the main panel, every label
// on it speaks the new language at once, and the store opened next stands
// alone over the dimmed menu.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/pref_keys.hpp"
#include "support/game_window.hpp"

namespace velkaro {
namespace {

class LanguageClicks : public test::GameWindow {
protected:
    // The menu's panels shown now (the banners' holder always stands).
    std::vector<std::string> panels_shown() {
        std::vector<std::string> shown;
        for (const auto& child : engine.find("Canvas")->children())
            if (child->active_self() && child->name() != "House Banners") shown.push_back(child->name());
        return shown;
    }
};

using Panels = std::vector<std::string>;

TEST_F(LanguageClicks, ChangingTheLanguageOpensNothingAndTheStoreStandsAlone) {
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    prefs().set_int(pref_keys::language_selected, 1);
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    run(1.f);
    ASSERT_EQ(panels_shown(), Panels{"Main Panel"});
    // Settings and back first, as a player looking for the languages does.
    click("Canvas/Main Panel/Settings");
    ASSERT_EQ(panels_shown(), Panels{"Settings Panel"});
    click("Canvas/Settings Panel/Card/Back");
    click("Canvas/Main Panel/Language");
    ASSERT_EQ(panels_shown(), Panels{"Languages Panel"});
    click("Canvas/Languages Panel/Card/Language 4");
    run(1.f);
    EXPECT_EQ(panels_shown(), Panels{"Main Panel"});
    EXPECT_EQ(prefs().get_int(pref_keys::language_selected), 4);
    EXPECT_EQ(text("Canvas/Main Panel/Play/Play Label"), "SPIELEN");
    EXPECT_EQ(text("Canvas/Main Panel/Store/Store Label"), "SHOP");
    click("Canvas/Main Panel/Store");
    EXPECT_EQ(panels_shown(), Panels{"Item Store"});
    EXPECT_EQ(labels_drawn_outside("Canvas/Item Store"), std::vector<std::string>{});
    EXPECT_EQ(text("Canvas/Item Store/Card/Title"), "SHOP");
}

// The first run opens on the languages: choosing one leads to the main panel alone.
TEST_F(LanguageClicks, TheFirstRunsChoiceOpensOnlyTheMainPanel) {
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    run(1.f);
    ASSERT_EQ(panels_shown(), Panels{"Languages Panel"});
    click("Canvas/Languages Panel/Card/Language 4");
    run(1.f);
    EXPECT_EQ(panels_shown(), Panels{"Main Panel"});
    EXPECT_EQ(labels_drawn_outside("Canvas/Main Panel"), std::vector<std::string>{});
}

// In play the language strip asks once; choosing closes it and nothing else.
TEST_F(LanguageClicks, InPlayTheChoiceClosesOnlyTheLanguageStrip) {
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    ASSERT_TRUE(engine.scenes().load("1"));
    run(1.f);
    Panels before = panels_shown();
    ASSERT_NE(std::find(before.begin(), before.end(), "Language Panel"), before.end());
    click("Canvas/Language Panel/Language 4");
    run(1.f);
    std::erase(before, "Language Panel");
    EXPECT_EQ(panels_shown(), before);
    EXPECT_EQ(text("Canvas/Items/Medical Kit Button/Medical Kit Button Label"), "MEDIKIT");
}

}  // namespace
}  // namespace velkaro
