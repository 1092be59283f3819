// The scenery thinning as the game ships it: the frame rate measured on
// level 1 decides how much of a circuit's or a city's scenery stands in play.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

struct Place {
    const char* scene;
    const char* scenery_root;  // everything the thinning may switch off stands below it
};

std::ostream& operator<<(std::ostream& out, const Place& p) { return out << p.scene; }

class SceneryThinning : public GameScenes, public ::testing::WithParamInterface<Place> {
protected:
    // The pieces of scenery drawn once the scene has opened on a device of this frame rate.
    int drawn_with(float stored_rate) {
        start_afresh();
        GameManager::level_no = 1;
        prefs().set_float(pref_keys::level_end_total_fps, stored_rate);
        EXPECT_TRUE(engine.scenes().load(GetParam().scene));
        run(0.2f);
        GameObject* root = engine.find_any(GetParam().scenery_root);
        EXPECT_NE(root, nullptr) << GetParam().scenery_root;
        return root ? int(root->get_components_in_children<MeshRenderer>().size()) : 0;
    }
};

TEST_P(SceneryThinning, ASlowerDeviceKeepsLessScenery) {
    const int fast = drawn_with(60.f);
    const int first_run = drawn_with(30.f);
    const int bit_slow = drawn_with(25.f);
    const int slow = drawn_with(20.f);
    const int slowest = drawn_with(10.f);
    EXPECT_GT(fast, 0);
    EXPECT_EQ(first_run, fast) << "the first run's 30 gives nothing up";
    EXPECT_LT(bit_slow, fast);
    EXPECT_LT(slow, bit_slow);
    EXPECT_LT(slowest, slow);
    EXPECT_EQ(drawn_with(22.f), fast) << "the bounds are strict";
}

INSTANTIATE_TEST_SUITE_P(GameplayScenes, SceneryThinning,
                         ::testing::Values(Place{"1", "Env 1 Riverside"}, Place{"2", "Career City/Blocks"},
                                           Place{"3", "Taxi City/Blocks"}, Place{"classic_race", "Classic Circuit"}),
                         [](const ::testing::TestParamInfo<Place>& p) {
                             return std::string("scene_") + p.param.scene;
                         });

}  // namespace
}  // namespace velkaro::test
