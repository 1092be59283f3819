// The two older drawn stores as the gameplay scenes hold them: never drawn,
// each writes its own first-run stock, and each asks the in-game interface
// for a recount as play starts.
#include <gtest/gtest.h>

#include <ostream>

#include "frontend/legacy_stores.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_scenes.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {
namespace {

// A gameplay scene, which of the two stores it holds, and the stock that store should write on a
// first run.
struct StoreCase {
    const char* scene;
    bool first;  // `store` (the races on circuits) or `store1` (the cities)
    int air_strikes;
    int medic_packs;
};

std::ostream& operator<<(std::ostream& out, const StoreCase& c) { return out << c.scene; }

class LegacyStores : public GameScenes, public ::testing::WithParamInterface<StoreCase> {
protected:
    // Loads the scene and returns its older store, or null if the interface object or the store is
    // absent. The spy is attached after the load but before the first frames, so that it hears the
    // message sent as play starts. The checks are EXPECT ones because ASSERT cannot be used in a
    // function that returns a value.
    legacy_drawn_store* opened() {
        GameManager::level_no = 1;
        EXPECT_TRUE(engine.scenes().load(GetParam().scene));
        GameObject* gui = engine.find_with_tag("ingamegui");
        EXPECT_NE(gui, nullptr);
        if (!gui) return nullptr;
        spy = gui->add_component<MessageSpy>();
        run(kStep * 2);
        if (GetParam().first) return gui->get_component<store>();
        return gui->get_component<store1>();
    }
    // Set by `opened()` and owned by the interface object, so it is valid only after that call and
    // while the scene lives.
    MessageSpy* spy = nullptr;
};

TEST_P(LegacyStores, AFirstRunGetsTheStoresStockAndPlayARecount) {
    const StoreCase& c = GetParam();
    const legacy_drawn_store* old = opened();
    ASSERT_NE(old, nullptr) << "the scene holds its older store on the in-game interface";
    EXPECT_TRUE(old->is_game_play);
    EXPECT_FALSE(old->show_store) << "it is never drawn";
    // The stock is checked twice, in the saved preferences and, below, in the store's own field,
    // so the two must agree.
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count), c.air_strikes);
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), c.medic_packs);
    EXPECT_EQ(old->air_strike_count, c.air_strikes);
    EXPECT_EQ(spy->count("refresh_values"), 1);
}

TEST_P(LegacyStores, ABoughtStockIsKept) {
    // Saved before the scene loads, as the store reads its stock when play starts. 7 differs from
    // both first-run stocks, 4 and 1, so an overwrite would show.
    prefs().set_int(pref_keys::air_strike_count, 7);
    prefs().set_int(pref_keys::total_coins, 350);
    const legacy_drawn_store* old = opened();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count), 7);
    EXPECT_EQ(old->total_coins, 350);
}

INSTANTIATE_TEST_SUITE_P(GameplayScenes, LegacyStores,
                         ::testing::Values(StoreCase{"1", true, 4, 2}, StoreCase{"classic_race", true, 4, 2},
                                           StoreCase{"2", false, 1, 1}, StoreCase{"3", false, 1, 1}),
                         [](const ::testing::TestParamInfo<StoreCase>& p) {
                             return std::string("scene_") + p.param.scene;
                         });

}  // namespace
}  // namespace velkaro::test
