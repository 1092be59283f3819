// Driving the real level race as a new player does, with the keyboard: a
// short tap of an arrow at town speed stays on the road, a car that meets the
// barrier slides along it, and the computer drivers go gently on the first
// level, so a good line wins it, and hard on the last. What the player sees
// of it: flames, marks, sparks on the barrier, dust on sand and snow, a
// knocked view on a hit and an item's blast.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "hud/effect_particles.hpp"
#include "hud/hit_cue.hpp"
#include "hud/item_effects.hpp"
#include "platform/accessibility.hpp"
#include "platform/camera.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/auto_driver.hpp"
#include "platform/cars/chase_camera.hpp"
#include "platform/cars/keyboard_driver.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/collision/wall_contact.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "racing/car_effects.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "state/tags.hpp"
#include "support/game_scenes.hpp"

namespace velkaro {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kRoadHalfWidth = 8.f;  // the first circuit's road, either side of its centre line x = 0

class NewPlayerDriving : public test::GameScenes {
protected:
    NewPlayerDriving() { prefs().set_int("weapon_sel_1", 1); }
    // Level `level` of the level race, started and counted down.
    void race(int level) {
        GameManager::level_no = level;
        ASSERT_TRUE(engine.scenes().load("1"));
        run(0.1f);
        GameObject* start = engine.find("Canvas/Start Panel/Start Button");
        ASSERT_NE(start, nullptr);
        start->get_component<Button>()->click();
        for (float t = 0.f; t < 10.f && !game_starter::is_Race_Begin; t += kFrame) engine.tick(kFrame);
        ASSERT_TRUE(game_starter::is_Race_Begin);
        car = engine.find("Player Car");
        ASSERT_NE(car, nullptr);
        controller = car->get_component<VehicleController>();
    }
    void hold(std::set<std::string> keys) { engine.input().keys_held = std::move(keys); }
    // Holds the throttle until the car reaches `kmh`.
    void speed_up_to(float kmh) {
        hold({"up"});
        for (float t = 0.f; t < 15.f && controller->speed_kmh() < kmh; t += kFrame) engine.tick(kFrame);
        ASSERT_GE(controller->speed_kmh(), kmh);
    }
    float heading() const { return car->euler_angles().y; }

    // Level `level` raced to its end with the bot at the player's wheel, flat out.
    struct Result {
        bool finished = false;
        bool won = false;
        int place = -1;
    };
    template <typename Driver = AutoDriver>
    Result bot_race(int level, float late_seconds = 0.f) {
        race(level);
        if (!car) return {};
        run(late_seconds);
        car->add_component<Driver>();
        for (float t = 0.f; t < 600.f; t += kFrame) {
            engine.tick(kFrame);
            GameObject* gui = engine.find_with_tag(tags::ingamegui);
            const auto* arbiter = gui ? gui->get_component<GameManager>() : nullptr;
            if (arbiter && arbiter->game_end_called)
                return {true, arbiter->is_game_status, car->get_component<CarStatus>()->car_Position};
        }
        return {};
    }

    // Up the first straight, then the right arrow held until the body meets its barrier.
    void steer_into_the_barrier() {
        speed_up_to(60.f);
        hold({"up", "right"});
        const auto& body = *car->get_component<Rigidbody>();
        for (float t = 0.f; t < 3.f && !wall_contact(body); t += kFrame) engine.tick(kFrame);
        ASSERT_TRUE(wall_contact(body)) << "the car reached no barrier; it stands at x = " << car->position().x;
    }
    ChaseCamera& chase_camera() const {
        return *engine.find_with_tag(tags::vehicle_camera)->get_component<ChaseCamera>();
    }
    effect_particles& particles() const { return *engine.find_object_of_type<effect_particles>(); }

    GameObject* car = nullptr;
    VehicleController* controller = nullptr;
};

// Holds reduced motion for one test and gives back the player's setting.
struct ReducedMotion {
    explicit ReducedMotion(bool on) : was(accessibility().reduced_motion) { accessibility().reduced_motion = on; }
    ~ReducedMotion() { accessibility().reduced_motion = was; }
    bool was;
};

TEST_F(NewPlayerDriving, AShortTapOfAnArrowAtTownSpeedStaysOnTheRoad) {
    race(1);
    speed_up_to(60.f);
    const float heading_before = heading();
    hold({"up", "right"});
    run(0.7f);
    hold({"up"});
    run(0.3f);
    const float turned = std::abs(std::remainder(heading() - heading_before, 360.f));
    hold({});
    run(1.2f);
    EXPECT_LT(std::abs(car->position().x), kRoadHalfWidth - 1.f)
        << "the car left the road: x = " << car->position().x << " after turning " << turned << " degrees";
    EXPECT_GT(turned, 3.f) << "the tap still steers";
    EXPECT_LT(turned, 30.f);
}

TEST_F(NewPlayerDriving, ACarThatMeetsTheBarrierSlidesAlongIt) {
    race(1);
    speed_up_to(50.f);
    // Past the start gantry, steered into the right-hand barrier of the first straight, throttle held.
    for (float t = 0.f; t < 5.f && car->position().z < 50.f; t += kFrame) engine.tick(kFrame);
    hold({"up", "right"});
    for (float t = 0.f; t < 4.f && std::abs(car->position().x) < 8.f; t += kFrame) engine.tick(kFrame);
    ASSERT_GE(std::abs(car->position().x), 8.f) << "the car reached the barrier";
    const float z_at_wall = car->position().z;
    hold({"up"});
    run(3.f);
    EXPECT_GT(car->position().z - z_at_wall, 15.f) << "the car stuck to the barrier";
    EXPECT_GT(controller->speed_kmh(), 20.f);
}

// How a keyboard player meets the wall: nose first at about 35 degrees, the
// arrow into the wall still held with the throttle. The barrier's own
// friction used to hold the nose there, and the car turned square to the wall
// and stopped until reversed; now it slides along, parallel to the barrier.
TEST_F(NewPlayerDriving, NoseFirstIntoTheBarrierWithTheArrowHeldTheCarSlidesAlongIt) {
    race(1);
    speed_up_to(40.f);
    hold({"up", "right"});
    for (float t = 0.f; t < 4.f && std::remainder(heading(), 360.f) < 35.f; t += kFrame) engine.tick(kFrame);
    hold({"up"});
    // The first right-hand barrier runs at x 5.4 to 7.9, 7 degrees left of straight ahead.
    constexpr float barrier_heading = -7.f;
    for (float t = 0.f; t < 4.f && car->position().x < 3.2f; t += kFrame) engine.tick(kFrame);
    ASSERT_GE(car->position().x, 3.2f) << "the car reached the barrier";
    ASSERT_NEAR(std::remainder(heading(), 360.f), 35.f, 5.f);
    hold({"up", "right"});
    run(1.f);
    const float z_after_impact = car->position().z;
    run(3.f);
    const float slid = car->position().z - z_after_impact;
    const float against_barrier = std::abs(std::remainder(heading() - barrier_heading, 360.f));
    EXPECT_GT(slid, 3.f) << "the car stuck to the barrier at " << controller->speed_kmh() << " km/h";
    EXPECT_LT(against_barrier, 30.f) << "the car turned its nose into the barrier";
}

// A good line, driven flat out by the bot with the one rule of passing a
// slower car beside it, wins the first level against its computer car; the
// same driver does not win the last level, whose three cars go flat out too.
TEST_F(NewPlayerDriving, AGoodLineWinsTheFirstLevelButNotTheLast) {
    prefs().set_float("level_end_total_fps", 60.f);  // a machine that keeps every level's whole grid
    const Result first = bot_race(1);
    ASSERT_TRUE(first.finished);
    EXPECT_TRUE(first.won) << "finished in place " << first.place + 1;
    const Result last = bot_race(20);
    ASSERT_TRUE(last.finished);
    EXPECT_EQ(engine.find("game_starter")->get_component<game_starter>()->AI_Car_Objs.size(), 3u);
    EXPECT_FALSE(last.won) << "the last level was won from the start line by the bot";
}

TEST_F(NewPlayerDriving, TheFirstCarPullsAwayBrisklyOnTheUpArrow) {
    race(1);
    hold({"up"});
    run(3.f);
    EXPECT_GT(controller->speed_kmh(), 60.f);
}

TEST_F(NewPlayerDriving, TapsOfTheArrowsKeepTheSpeed) {
    race(1);
    speed_up_to(80.f);
    const float before = controller->speed_kmh();
    for (const char* arrow : {"right", "left", "right", "left"}) {
        hold({"up", arrow});
        run(0.15f);
        hold({"up"});
        run(0.35f);
    }
    EXPECT_GT(controller->speed_kmh(), 0.9f * before);
}

// A new player's line: the up arrow held all the way, the side arrows tapped,
// and the throttle found two seconds late. It wins the first level; the second
// level's pace is no gift to it.
TEST_F(NewPlayerDriving, AKeyboardLineWinsTheFirstLevelAtTheFirstTryEvenFromALateStart) {
    prefs().set_float("level_end_total_fps", 60.f);
    const Result first = bot_race<KeyboardDriver>(1, 2.f);
    ASSERT_TRUE(first.finished);
    EXPECT_TRUE(first.won) << "finished in place " << first.place + 1;
}

// Speed felt: the nitro lights a flame and widens the view, which narrows
// back once it is let go; a handbrake slide lays marks on the road.
TEST_F(NewPlayerDriving, TheNitroFlamesAndWidensTheViewAndASlideMarksTheRoad) {
    race(1);
    auto* effects = car->get_component<car_effects>();
    ASSERT_NE(effects, nullptr);
    const Camera* camera = engine.find_with_tag(tags::main_camera)->get_component<Camera>();
    const float normal_view = camera->field_of_view;
    speed_up_to(50.f);
    EXPECT_FALSE(effects->flame_lit());
    hold({"up", "shift"});
    run(1.f);
    EXPECT_TRUE(effects->flame_lit());
    EXPECT_NEAR(camera->field_of_view, normal_view + effects->boost_field_of_view, 0.5f);
    hold({"up"});
    run(1.f);
    EXPECT_FALSE(effects->flame_lit());
    EXPECT_NEAR(camera->field_of_view, normal_view, 0.5f);

    hold({"up", "right", "space"});
    bool slid = false;
    for (float t = 0.f; t < 2.f && !slid; t += kFrame) {
        engine.tick(kFrame);
        slid = effects->sliding();
    }
    ASSERT_TRUE(slid) << "the handbrake let the tail go";
    run(0.3f);
    int marks = 0;
    for (const auto& o : engine.roots()) marks += o->name() == "Skid Mark" && o->active_self();
    EXPECT_GT(marks, 2);
}

TEST_F(NewPlayerDriving, TheComputerDriversGoHarderLevelByLevel) {
    race(1);
    GameObject* rival = engine.find("Computer Car 1");
    ASSERT_NE(rival, nullptr);
    const float first = rival->get_component<AiDriverComponent>()->pace;
    race(20);
    const auto& rivals = engine.find("game_starter")->get_component<game_starter>()->AI_Car_Objs;
    ASSERT_FALSE(rivals.empty());
    rival = rivals.front().get();
    ASSERT_NE(rival, nullptr);
    const float last = rival->get_component<AiDriverComponent>()->pace;
    EXPECT_LT(first, 0.85f);
    EXPECT_GE(last, 0.95f);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

TEST_F(NewPlayerDriving, SparksFlyWhereTheCarScrapesTheBarrierAndNotInCleanDriving) {
    race(1);
    auto* effects = car->get_component<car_effects>();
    ASSERT_NE(effects, nullptr);
    speed_up_to(70.f);
    run(1.f);
    EXPECT_EQ(effects->sparks_thrown, 0) << "sparks off a clean straight";
    EXPECT_EQ(particles().flying(particles::spark), 0);

    steer_into_the_barrier();
    int flying = 0;
    for (float t = 0.f; t < 1.5f && flying == 0; t += kFrame) {
        engine.tick(kFrame);
        flying = particles().flying(particles::spark);
    }
    EXPECT_GT(flying, 0) << "no spark off the barrier at " << controller->speed_kmh() << " km/h";
    EXPECT_GT(effects->sparks_thrown, 0);
}

// Running into the back of a rival at speed throws sparks off the touch; the
// scrape count takes them in too.
TEST_F(NewPlayerDriving, AHardHitOnAnotherCarThrowsSparks) {
    race(1);
    auto* effects = car->get_component<car_effects>();
    ASSERT_NE(effects, nullptr);
    speed_up_to(60.f);
    EXPECT_EQ(effects->car_sparks_thrown, 0) << "no car touched yet";
    GameObject* rival = engine.find("Computer Car 1");
    ASSERT_NE(rival, nullptr);
    rival->set_position(car->position() + car->forward() * 7.f);
    rival->set_rotation(car->rotation());
    rival->get_component<Rigidbody>()->set_velocity(Vec3(0.f));
    for (float t = 0.f; t < 2.f && effects->car_sparks_thrown == 0; t += kFrame) engine.tick(kFrame);
    EXPECT_GT(effects->car_sparks_thrown, 0)
        << "the rival stands " << glm::distance(rival->position(), car->position()) << " m away";
    EXPECT_GE(effects->sparks_thrown, effects->car_sparks_thrown);
    EXPECT_GT(particles().flying(particles::spark), 0);
}

// Each computer car carries the same effects, so a rival scraping a wall sparks too.
TEST_F(NewPlayerDriving, EveryCarOnTheGridCarriesTheEffects) {
    race(1);
    GameObject* rival = engine.find("Computer Car 1");
    ASSERT_NE(rival, nullptr);
    EXPECT_NE(rival->get_component<car_effects>(), nullptr);
    EXPECT_FALSE(rival->get_component<car_effects>()->flame_lit());
}

// The first level's road is tarmac through a meadow; the canyon's is a dusty
// track through sand and the snowfield's is snow.
TEST_F(NewPlayerDriving, DustRisesOnSandAndSnowButNotOnTarmac) {
    struct Case {
        int level;
        const particle_kind* dust;  // none on tarmac
    };
    for (const Case& c : {Case{1, nullptr}, Case{3, &particles::sand_dust}, Case{7, &particles::snow_dust}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        race(c.level);
        auto* effects = car->get_component<car_effects>();
        ASSERT_NE(effects, nullptr);
        speed_up_to(50.f);
        run(0.5f);
        const int sand = particles().flying(particles::sand_dust), snow = particles().flying(particles::snow_dust);
        if (!c.dust) {
            EXPECT_EQ(effects->dust_thrown, 0);
            EXPECT_EQ(sand + snow, 0);
            continue;
        }
        EXPECT_GT(particles().flying(*c.dust), 4) << "a plume, not a puff";
        EXPECT_EQ(sand + snow, particles().flying(*c.dust)) << "dust of the ground's own colour only";
    }
}

TEST_F(NewPlayerDriving, AHitOnTheBarrierKnocksTheViewAndItSettles) {
    const ReducedMotion motion(false);
    race(1);
    steer_into_the_barrier();
    float hardest = 0.f;
    for (float t = 0.f; t < 1.f; t += kFrame) {
        engine.tick(kFrame);
        hardest = std::max(hardest, chase_camera().shaking());
    }
    EXPECT_GT(hardest, 0.2f) << "the view never knocked";
    hold({});
    run(3.f);
    EXPECT_EQ(chase_camera().shaking(), 0.f) << "the view kept shaking";
}

TEST_F(NewPlayerDriving, UnderReducedMotionNeitherAHitNorABlastShakesTheView) {
    const ReducedMotion motion(true);
    race(1);
    chase_camera().shake(1.f);
    EXPECT_EQ(chase_camera().shaking(), 0.f);
    steer_into_the_barrier();
    for (float t = 0.f; t < 1.f; t += kFrame) {
        engine.tick(kFrame);
        ASSERT_EQ(chase_camera().shaking(), 0.f);
    }
    show_hit(car->position() + car->forward() * 10.f);
    run(0.1f);
    EXPECT_EQ(chase_camera().shaking(), 0.f);
}

// An air strike on the rival ahead: a flash, a fireball, chunks and smoke
// where it lands, the view knocked and the screen's hit cue, not one flat ball.
TEST_F(NewPlayerDriving, AnAirStrikeBlowsUpInTheWorldAndCuesTheScreen) {
    const ReducedMotion motion(false);
    race(1);
    GameObject* rival = engine.find("Computer Car 1");
    ASSERT_NE(rival, nullptr);
    rival->set_position(car->position() + car->forward() * 30.f);
    run(0.05f);
    auto* items = engine.find_object_of_type<item_effects>();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->strike_target(), rival);
    items->Air_Strike();
    run(0.05f);
    EXPECT_EQ(particles().flying(particles::flash), 1);
    EXPECT_GT(particles().flying(particles::fireball), 3);
    EXPECT_GT(particles().flying(particles::debris), 3);
    EXPECT_GT(particles().flying(particles::blast_smoke), 3);
    EXPECT_EQ(engine.find("Blast"), nullptr) << "the old flat ball came back";
    EXPECT_GT(chase_camera().shaking(), 0.f);
    const auto* cue = engine.find_with_tag(tags::main_camera)->get_component<hit_cue>();
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->showing());
    run(2.f);
    EXPECT_FALSE(cue->showing());
    EXPECT_EQ(particles().flying(particles::flash) + particles().flying(particles::debris), 0) << "the blast is gone";
}

}  // namespace
}  // namespace velkaro
