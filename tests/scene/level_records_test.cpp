// The environment record's set-up, the environment look, the waypoint holder
// and the on-foot level record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render_settings.hpp"
#include "race_scene.hpp"
#include "scene/array_start_pos.hpp"
#include "scene/env_start_meta.hpp"
#include "scene/vehicle_env_script.hpp"
#include "scene/vehicle_level_script.hpp"
#include "scene/way_point.hpp"
#include "scene/way_points_container.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Builds level and environment records by hand and checks what they set up when they wake. level()
// makes the tagged level object, environment() an inactive environment with its waypoints, nitro
// points and templates, and wake() switches that on and runs a frame. The level has to exist
// before wake(), because the environment's set-up reads its type and numbers. Copies placed by the
// set-up are then looked for among the scene's root objects. Further tests cover the waypoint
// holder, the fog, sky and light of an environment, and the start places of an on-foot level.
class LevelRecords : public RaceSceneTest {
protected:
    // The level copy of the race, as a scene controller would have made it.
    Vehicle_LevelScript& level(LevelType type, int env = 1) {
        GameObject* copy = engine.create_object("Level");
        copy->set_tag("Car_Level");
        auto* record = copy->add_component<Vehicle_LevelScript>();
        record->Level_Type = type;
        record->env_Num = env;
        GameObject* win = engine.create_object("Win_Here", copy);
        win->set_position({0, 2, 500});
        // Read for a stunt level, whose finish goes here and not on a waypoint.
        record->Level_Win_Position = win;
        return *record;
    }
    // An environment that wakes once `wake` is called, with `points` waypoints
    // (Id 40 + index from the scene) along z and two nitro points.
    Vehicle_ENV_Script& environment(int points, int nitro_points = 2) {
        env_object = engine.create_object("Env");
        // Switched off before the component is added, so that its set-up waits until the lists
        // below are filled. On an active object it could run with the lists still empty.
        env_object->set_active(false);
        env_object->set_tag("env");
        auto* env = env_object->add_component<Vehicle_ENV_Script>();
        for (int i = 0; i < points; ++i) {
            GameObject* p = engine.create_object("WP_" + std::to_string(i), env_object);
            p->set_position({0, 0, 10.f * static_cast<float>(i)});
            // Starting at 40 keeps the scene's own Ids apart from the indices, so a renumbered
            // waypoint can be told from an untouched one.
            p->add_component<WayPoint>()->Id = 40 + i;
            env->wayPoints.push_back(p);
        }
        for (int i = 0; i < nitro_points; ++i) {
            GameObject* n = engine.create_object("Nos_Point_" + std::to_string(i), env_object);
            n->set_position({3.f, 0, 7.f * static_cast<float>(i)});
            env->NosPoints.push_back(n);
        }
        env->NOS_Obj = engine.assets().template_named("NOS");
        env->End_Point = engine.assets().template_named("Finish");
        env->End_Point_Laps = engine.assets().template_named("Lap_Line");
        return *env;
    }
    // Activation followed by one frame, so both the waking and the start step are done when it
    // returns.
    void wake() {
        env_object->set_active(true);
        engine.tick(1.f / 60);
    }
    std::vector<int> ids(const Vehicle_ENV_Script& env) const {
        std::vector<int> out;
        for (auto& p : env.wayPoints) out.push_back(p->get_component<WayPoint>()->Id);
        return out;
    }
    // Gives null for no match and also for several, so a non-null result proves that exactly one
    // copy was placed. It searches root objects, not their children.
    GameObject* only(const std::string& name) const {
        GameObject* found = nullptr;
        int count = 0;
        for (auto& root : engine.roots())
            if (root->name() == name) {
                found = root.get();
                ++count;
            }
        return count == 1 ? found : nullptr;
    }
    int count_named(const std::string& name) const {
        int count = 0;
        for (auto& root : engine.roots()) count += root->name() == name;
        return count;
    }
    GameObject* env_object = nullptr;
};

TEST_F(LevelRecords, ALapLevelNumbersItsWaypointsAndPutsTheLapLineOnTheLast) {
    level(LevelType::Lap);
    Vehicle_ENV_Script& env = environment(12);
    wake();
    // Numbering begins at index 1: the waypoint at index 0 keeps its 40, and the rest get their
    // index, up to 11.
    EXPECT_THAT(ids(env), ElementsAreArray({40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    GameObject* line = only("Lap_Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position(), env.wayPoints[11]->position());
    EXPECT_EQ(count_named("NOS"), 2);
    EXPECT_EQ(count_named("Finish"), 0);
    // The environment has found the level by itself; the test never hands it over.
    EXPECT_EQ(env.Level_Script.get(), Vehicle_LevelScript::of_current_level());
}

TEST_F(LevelRecords, NitroPickupsStandOnTheNitroPoints) {
    level(LevelType::Drag);
    Vehicle_ENV_Script& env = environment(3);
    wake();
    // Collected in root order, so the comparison also expects the pickups in the order of their
    // points.
    std::vector<Vec3> at;
    for (auto& root : engine.roots())
        if (root->name() == "NOS") {
            at.push_back(root->position());
            // The tag a car's CarStatus reacts to when it picks up nitro.
            EXPECT_EQ(root->tag(), "Nos_Obj");
        }
    EXPECT_THAT(at, ElementsAre(env.NosPoints[0]->position(), env.NosPoints[1]->position()));
}

TEST_F(LevelRecords, ARaceLevelPutsTheFinishOnItsWinningWaypoint) {
    // Set before the environment wakes, as its set-up copies the number.
    level(LevelType::Race).winning_WayPoint_Num = 4;
    Vehicle_ENV_Script& env = environment(6);
    wake();
    EXPECT_EQ(env.game_EndPoint_Num, 4);
    GameObject* finish = only("Finish");
    ASSERT_NE(finish, nullptr);
    // The number is an index from 0: 4 is the fifth of the six waypoints, at z = 40.
    EXPECT_EQ(finish->position(), env.wayPoints[4]->position());
    EXPECT_EQ(count_named("Lap_Line"), 0);
}

TEST_F(LevelRecords, AStuntLevelOnlyPlacesItsFinish) {
    level(LevelType::Stunt);
    Vehicle_ENV_Script& env = environment(4);
    wake();
    // The Ids from the scene are untouched, and the two nitro points stay empty even though the
    // environment lists them.
    EXPECT_THAT(ids(env), ElementsAre(40, 41, 42, 43));
    EXPECT_EQ(count_named("NOS"), 0);
    GameObject* finish = only("Finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->position(), Vec3(0, 2, 500));
}

TEST_F(LevelRecords, OtherLevelTypesPlaceNoFinishObject) {
    for (LevelType type :
         {LevelType::Drag, LevelType::CheckPoints, LevelType::Parking, LevelType::Career, LevelType::Taxi}) {
        level(type);
        // No nitro points here, so the count below is about finish objects alone.
        environment(3, 0);
        wake();
        EXPECT_EQ(count_named("Finish") + count_named("Lap_Line") + count_named("NOS"), 0);
        // Each round needs an empty scene: a level left over from the round before would still
        // carry the tag and could be taken for the current one. The frame lets the destruction
        // finish.
        for (auto& root : engine.roots()) engine.destroy(root.get());
        engine.tick(1.f / 60);
    }
}

TEST_F(LevelRecords, TheLevelTypeIsNamedInSceneFiles) {
    Vehicle_LevelScript& record = level(LevelType::Lap);
    const FieldInfo* field = record.type().find_field("Level_Type");
    ASSERT_NE(field, nullptr);
    // The field takes a type by name or by number. 4 stands for Stunt, while 8 is out of range and
    // refused.
    EXPECT_TRUE(field->set(record, Value("Taxi")));
    EXPECT_EQ(record.Level_Type, LevelType::Taxi);
    EXPECT_TRUE(field->set(record, Value(4)));
    EXPECT_EQ(record.Level_Type, LevelType::Stunt);
    EXPECT_FALSE(field->set(record, Value(8)));
}

TEST_F(LevelRecords, TheWaypointHolderNumbersItsWaypoints) {
    GameObject* holder = engine.create_object("Circuit");
    // Inactive until the list is filled, for the same reason as the environment.
    holder->set_active(false);
    auto* container = holder->add_component<wayPoints_Container>();
    for (int i = 0; i < 4; ++i) {
        GameObject* p = engine.create_object("P", holder);
        p->add_component<WayPoint>()->Id = 9;
        container->wayPoints.push_back(p);
    }
    holder->set_active(true);
    engine.tick(1.f / 60);
    std::vector<int> got;
    for (auto& p : container->wayPoints) got.push_back(p->get_component<WayPoint>()->Id);
    // The same rule as for an environment: index 0 keeps its Id of 9 and the others get their
    // index.
    EXPECT_THAT(got, ElementsAre(9, 1, 2, 3));
}

// The settings expected for one environment number. sky_changed tells whether the skybox and
// ambient light are taken from the record or left alone.
struct LookCase {
    int env;
    FogMode mode;
    float start, end, density;
    Color fog;
    bool sky_changed;
};

class EnvironmentLook : public LevelRecords, public ::testing::WithParamInterface<LookCase> {};

TEST_P(EnvironmentLook, FogSkyAndLightFollowTheEnvironmentNumber) {
    const LookCase c = GetParam();
    RenderSettings& look = engine.scenes().render_settings();
    look = RenderSettings{};
    // Values that differ from what the environments set, so a field left alone can be told from
    // one that was written. Environment 1 must leave the density at 0.5, environment 2 the start
    // and end at 1 and 2.
    look.fog_mode = FogMode::ExponentialSquared;
    look.fog_start = 1;
    look.fog_end = 2;
    look.fog_density = 0.5f;
    look.fog_color = {0.1f, 0.2f, 0.3f, 1};
    const Color scene_ambient = look.ambient_light;

    level(LevelType::Lap, c.env);
    GameObject* holder = engine.create_object("Look");
    holder->set_active(false);
    auto* meta = holder->add_component<env_start_meta>();
    // Six entries, so number 5 has a sky and a colour too. That they stay unused for 0 and 5 is
    // down to the number, not to a list that is too short.
    for (int i = 0; i < 6; ++i) {
        // Counting from 10 keeps the colour at six digits, from #000010 to #000015, and makes
        // every sky different.
        meta->skyboxes.push_back(engine.assets().material("#0000" + std::to_string(10 + i)));
        meta->ambient_color.push_back({static_cast<float>(i) / 10.f, 0, 0, 1});
    }
    holder->set_active(true);
    engine.tick(1.f / 60);

    EXPECT_EQ(meta->env_Number, c.env);
    EXPECT_EQ(look.fog_mode, c.mode);
    EXPECT_FLOAT_EQ(look.fog_start, c.start);
    EXPECT_FLOAT_EQ(look.fog_end, c.end);
    EXPECT_FLOAT_EQ(look.fog_density, c.density);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(look.fog_color[i], c.fog[i], 1e-6f);
    if (c.sky_changed) {
        EXPECT_EQ(look.skybox, meta->skyboxes[c.env]);
        EXPECT_EQ(look.ambient_light, meta->ambient_color[c.env]);
    } else {
        // Still the value of the fresh settings.
        EXPECT_EQ(look.skybox, nullptr);
        EXPECT_EQ(look.ambient_light, scene_ambient);
    }
}

// Must match the fog colour given to the scene in the test above; the rows that use it expect that
// colour to be left alone.
constexpr Color kSceneFog{0.1f, 0.2f, 0.3f, 1};

// Numbers 1 to 4 have a look of their own. 0 and 5 keep the scene's fog mode and colour, but their
// density still changes, from 0.5 to 0.006.
INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentLook,
    ::testing::Values(LookCase{1, FogMode::Linear, -7, 129, 0.5f, {150 / 255.f, 186 / 255.f, 205 / 255.f, 1}, true},
                      LookCase{2, FogMode::Exponential, 1, 2, 0.01f, {87 / 255.f, 80 / 255.f, 67 / 255.f, 1}, true},
                      LookCase{3, FogMode::Linear, -7, 129, 0.5f, {219 / 255.f, 199 / 255.f, 207 / 255.f, 1}, true},
                      LookCase{4, FogMode::Linear, -7, 129, 0.5f, {228 / 255.f, 228 / 255.f, 238 / 255.f, 1}, true},
                      LookCase{0, FogMode::ExponentialSquared, 1, 2, 0.006f, kSceneFog, false},
                      LookCase{5, FogMode::ExponentialSquared, 1, 2, 0.006f, kSceneFog, false}));

class OnFootLevel : public RaceSceneTest {
protected:
    // The holder stays inactive so that a test can add to the record before it wakes. The holder
    // is at the origin, so the start's place is the same in the world.
    array_start_pos& record(bool fly) {
        holder = engine.create_object("Level");
        holder->set_active(false);
        auto* r = holder->add_component<array_start_pos>();
        r->isFlyLevel = fly;
        GameObject* start = engine.create_object("Start", holder);
        start->set_position({7, 0, 8});
        r->player_start_pos = start;
        return *r;
    }
    GameObject* holder = nullptr;
};

TEST_F(OnFootLevel, ThePlayerIsPutOnTheStartAndTheTankCountCleared) {
    GameObject* player = engine.create_object("Player");
    player->set_tag("Player");
    record(false);
    holder->set_active(true);
    // Checked before any frame: waking alone already moves the player.
    EXPECT_EQ(player->position(), Vec3(7, 0, 8));
    // Shows that a 0 was really stored, which the value by itself could not.
    EXPECT_TRUE(prefs().has_key(pref_keys::TankExplosives));
    EXPECT_EQ(prefs().get_int(pref_keys::TankExplosives), 0);
    player->set_position({0, 0, 0});
    engine.tick(1.f / 60);
    EXPECT_EQ(player->position(), Vec3(7, 0, 8));  // put back again at start
    EXPECT_TRUE(take_log_lines().empty());
}

TEST_F(OnFootLevel, AFlyingLevelPlacesTheFlyingRobot) {
    GameObject* robot = engine.create_object("Robot");
    robot->set_tag("player_fly");
    array_start_pos& r = record(true);
    GameObject* fly_start = engine.create_object("Fly_Start", holder);
    fly_start->set_position({0, 30, 0});
    // Set while the holder is still inactive, so the record has both places when it wakes.
    r.player_fly_start_pos = fly_start;
    holder->set_active(true);
    engine.tick(1.f / 60);
    EXPECT_EQ(robot->position(), Vec3(0, 30, 0));
}

TEST_F(OnFootLevel, AFlyingLevelWithoutRobotOrPlaceSaysSo) {
    record(true);
    holder->set_active(true);
    engine.tick(1.f / 60);
    // The missing robot does not end the check: the missing place is reported after it. The texts
    // have to match letter for letter.
    EXPECT_THAT(take_log_lines(), ElementsAre("Flying Robot not fouund!", "pos not fouund!"));
}

}  // namespace
}  // namespace velkaro::test
