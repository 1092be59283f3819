// The item store of a race met with the mouse in the window: an empty item
// button opens it over the race, which waits beneath it with the HUD and the
// controls hidden; a tile clicked anywhere on its picture buys the pack, and
// the race goes on after resume.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_window.hpp"

namespace velkaro {
namespace {

class RaceStoreClicks : public test::GameWindow {
protected:
    RaceStoreClicks() {
        GameManager::level_no = 1;
        click_settle = 0.2f;
    }
};

TEST_F(RaceStoreClicks, TheRaceWaitsWhileATileIsBoughtWithTheMouse) {
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    prefs().set_int(pref_keys::language_selected, 1);
    prefs().set_int(pref_keys::tip_once, 1);
    prefs().set_int(pref_keys::medic_pack_count, 0);
    prefs().set_int(pref_keys::total_coins, 300);
    ASSERT_TRUE(engine.scenes().load("1"));
    run(0.5f);
    click("Canvas/Start Panel/Start Button");
    run(5.f);  // the countdown, and the race is on
    click("Canvas/Items/Medical Kit Button");
    ASSERT_TRUE(engine.find("Canvas/Item Store")) << "the empty medic kit opens the store";
    run(0.3f);
    EXPECT_EQ(engine.time().time_scale, 0.f);
    EXPECT_EQ(labels_drawn_outside("Canvas/Item Store"), std::vector<std::string>{}) << "the HUD shows beneath";
    const Vec3 parked = engine.find("Computer Car 1")->position();

    // On the picture, not on a label: the tile takes the click.
    click("Canvas/Item Store/Card/Medic Tab/Medic One/Badge/Picture");
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 1);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 200);
    EXPECT_EQ(text("Canvas/Items/Medical Kit Button/Count/Count Text"), "1");
    click("Canvas/Item Store/Card/Medic Tab/Medic Three", {0.5f, 0.9f});
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 200) << "250 coins are more than 200";
    ASSERT_TRUE(engine.find("Canvas/No Coins Panel"));
    click("Canvas/No Coins Panel/Card/OK");
    EXPECT_EQ(engine.find("Computer Car 1")->position(), parked);

    click("Canvas/Item Store/Card/Back");
    EXPECT_EQ(engine.find("Canvas/Item Store"), nullptr);
    EXPECT_EQ(engine.time().time_scale, 1.f);
    run(1.f);
    EXPECT_NE(engine.find("Computer Car 1")->position(), parked);
}

}  // namespace
}  // namespace velkaro
