// One taxi fare on a small city: which point and figure are chosen, the
// pick-up and drop-off with their waits, pauses, and a second fare in the
// same run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "heard.hpp"
#include "hud/in_game_gui.hpp"
#include "platform/animator.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/fade_manager.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "state/pref_keys.hpp"
#include "support/fresh_run.hpp"
#include "taxi/taxi_manager.hpp"

namespace velkaro::test {
namespace {

// Built from the source directory, so the tests do not depend on the folder they are run from.
std::filesystem::path taxi_data() {
    return std::filesystem::path(VELKARO_SOURCE_DIR) / "tests" / "taxi" / "fixtures" / "data";
}

// Plays a fare by calling the taxi directly instead of driving: start(), then
// enter_passenger_point(), a wait, and enter_destination(). Times are checked just before and just
// after each event.
class PassengerCycle : public FreshRun {
protected:
    PassengerCycle() : engine(taxi_data()) { engine.scenes().scan(taxi_data() / "scenes"); }

    // The level and the seed are set before the load so that the choices made as the scene starts
    // depend on them. A second call loads a fresh scene within the same engine, but static state
    // such as psngr_picked carries over.
    void start(int level, unsigned seed = 1) {
        GameManager::level_no = level;
        engine.random().seed(seed);
        ASSERT_TRUE(engine.scenes().load("City_Taxi"));
        engine.tick(1.f / 60);
    }
    void run_seconds(float seconds, float dt = 1.f / 60) {
        // Adding 0.5 rounds to the nearest whole number of steps: 3.1 s at 1/60 gives 186, even if
        // the division falls slightly short.
        for (int i = 0, n = int(seconds / dt + 0.5f); i < n; ++i) engine.tick(dt);
    }
    // Looks the object up at every call, because start() replaces the scene. It has to find
    // inactive objects too, as shown() reads the flag of hidden points.
    GameObject* object(const std::string& path) const { return engine.find_any(path); }
    Taxi_Manager& taxi() const { return *object("Taxi")->get_component<Taxi_Manager>(); }
    FadeManager& fader() const { return *object("Fader")->get_component<FadeManager>(); }
    MessageSpy& interface_heard() const { return *object("Interface")->get_component<MessageSpy>(); }
    // Frozen means that the car's rigid body is kinematic.
    bool car_frozen() const {
        GameObject* car = object("game_starter")->get_component<game_starter>()->Player_Car.get();
        return car->get_component<Rigidbody>()->is_kinematic();
    }
    std::string timer_text() const { return object("Interface/Timer/Text")->get_component<TextLabel>()->text; }
    std::string walking_state(GameObject* figure) const { return figure->get_component<Animator>()->state(); }
    // Entry 0 stands for the object numbered 1, up to entry 3 for number 4.
    std::vector<bool> shown(const std::string& prefix) const {
        std::vector<bool> on;
        for (int k = 1; k <= 4; ++k) on.push_back(object(prefix + std::to_string(k))->active_self());
        return on;
    }
    // What the car's status does on entering a point: tell the taxi.
    void enter_passenger_point(int destination) { taxi().Show_Destination(destination); }
    void enter_destination() { taxi().End_Taxi_Game(); }
    // The figure copies standing anywhere in the world.
    std::vector<GameObject*> figures() const {
        // Hidden figures count as well, so a passenger already in the car is still in the list.
        // The one set down later comes after it, which is why the tests read index 1. The pointers
        // hold only until the next start().
        std::vector<GameObject*> found;
        for (auto& root : engine.roots())
            if (root->name().rfind("Figure_", 0) == 0) found.push_back(root.get());
        return found;
    }

    Engine engine;
};

TEST_F(PassengerCycle, TheLevelPicksThePointAndThePassengerWaitsThere) {
    // Ten seeds show that chance plays no part in the point while the level is within the list.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        start(3, seed);
        EXPECT_EQ(taxi().passenger_Point_Num, 3);
        EXPECT_THAT(shown("Point_"), ::testing::ElementsAre(false, false, true, false));
        GameObject* passenger = taxi().passenger_Obj.get();
        ASSERT_NE(passenger, nullptr);
        const Vec3 stand = object("Point_3/Stand")->position();
        EXPECT_NEAR(glm::distance(passenger->position(), stand), 0.f, 1e-4f);
        EXPECT_NEAR(passenger->euler_angles().y, 90.f, 1e-3f);
    }
}

TEST_F(PassengerCycle, NoLevelChosenMeansTheFirstPoint) {
    start(0);
    EXPECT_EQ(taxi().passenger_Point_Num, 1);
    EXPECT_TRUE(object("Point_1")->active_self());
}

// There are four points, so level 7 falls back on a draw. With an even draw, 40 tries would miss
// some point about 4 times in 100,000, and the fixed seeds make the outcome repeatable.
TEST_F(PassengerCycle, ALevelBeyondThePointsGetsARandomPointOfTheCity) {
    std::set<int> points;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        start(7, seed);
        points.insert(taxi().passenger_Point_Num);
        int shown_points = 0;
        for (bool on : shown("Point_")) shown_points += on;
        EXPECT_EQ(shown_points, 1);
    }
    EXPECT_EQ(points, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(PassengerCycle, TheFigureIsNeverTheFirstNorTheLastOfFourAndTheSameIsSetDown) {
    std::set<std::string> chosen;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        start(2, seed);
        chosen.insert(taxi().passenger_Obj->name());
        EXPECT_GE(taxi().rand, 1);
        EXPECT_LE(taxi().rand, 2);
    }
    // Both names must turn up, so a draw stuck on one figure fails even though it stays in range.
    EXPECT_EQ(chosen, (std::set<std::string>{"Figure_A", "Figure_B"}));

    start(2, 7);
    const std::string picked = taxi().passenger_Obj->name();
    enter_passenger_point(2);
    // Outlasts the pick-up, which takes two seconds; the 2.1 s below likewise outlast the
    // drop-off.
    run_seconds(3.1f);
    enter_destination();
    run_seconds(2.1f);
    const std::vector<GameObject*> standing = figures();
    ASSERT_EQ(standing.size(), 2u);  // the one picked up stays hidden in the car
    EXPECT_EQ(standing[1]->name(), picked);
}

TEST_F(PassengerCycle, TheUnlockedLevelsStartAtOneAndAreNeverLowered) {
    start(1);
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), 1);
    // A value above the starting one must survive the next start at level 1.
    prefs().set_int(pref_keys::levels_unlocked, 4);
    start(1);
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), 4);
}

TEST_F(PassengerCycle, ThePassengerIsSeenWalkingToTheFrozenCarThenTheClockStarts) {
    start(2);
    GameObject* passenger = taxi().passenger_Obj.get();
    const Vec3 stood = passenger->position();
    EXPECT_EQ(walking_state(passenger), "standing");
    // The destination, 3, differs from the pick-up point, 2, so mixing up the two numbers would
    // show.
    enter_passenger_point(3);
    EXPECT_TRUE(car_frozen());
    EXPECT_EQ(walking_state(passenger), "walking");
    EXPECT_EQ(taxi().des_num, 3);

    // The checks fall at 1.4, 1.6, 1.9 and 2.1 s after entering: still walking, hidden in the car,
    // still frozen, then released.
    run_seconds(1.4f);
    EXPECT_TRUE(passenger->active_self());
    EXPECT_GT(glm::distance(passenger->position(), stood), 0.5f) << "the passenger walks towards the car";
    EXPECT_FALSE(fader().is_fade_in) << "and is seen doing it";
    run_seconds(0.2f);
    EXPECT_FALSE(passenger->active_self());  // in the car

    run_seconds(0.3f);
    EXPECT_TRUE(car_frozen());
    EXPECT_FALSE(Taxi_Manager::psngr_picked);
    EXPECT_THAT(shown("Dest_"), ::testing::ElementsAre(false, false, false, false));

    run_seconds(0.2f);
    EXPECT_FALSE(car_frozen());
    EXPECT_TRUE(Taxi_Manager::psngr_picked);
    EXPECT_FALSE(fader().is_fade_in);
    EXPECT_TRUE(object("Interface/Timer")->active_self());
    EXPECT_EQ(timer_text(), "0:00");
    // The clock starts at the release, not on entering the point, which would put start_time about
    // two seconds back.
    EXPECT_NEAR(object("Interface")->get_component<InGameGUI>()->start_time, float(engine.time().time), 0.1f);
    EXPECT_THAT(shown("Point_"), ::testing::ElementsAre(false, false, false, false));
    EXPECT_THAT(shown("Dest_"), ::testing::ElementsAre(false, false, true, false));

    run_seconds(5.f);
    EXPECT_EQ(timer_text(), "0:05");
}

TEST_F(PassengerCycle, APauseDuringThePickUpKeepsTheCarFrozen) {
    start(2);
    enter_passenger_point(2);
    run_seconds(1.f);
    engine.set_time_scale(0.f);
    // The engine keeps ticking with the time scale at zero, yet these ten seconds must not count.
    // Game time then goes from 1.0 to 1.9 s, still frozen, and to 2.1 s, released.
    run_seconds(10.f);
    EXPECT_TRUE(car_frozen());
    EXPECT_FALSE(object("Dest_2")->active_self());
    engine.set_time_scale(1.f);
    run_seconds(0.9f);
    EXPECT_TRUE(car_frozen());
    run_seconds(0.2f);
    EXPECT_FALSE(car_frozen());
    EXPECT_TRUE(object("Dest_2")->active_self());
}

TEST_F(PassengerCycle, ADestinationOutsideTheListShowsNothing) {
    // 0 and 5 lie just outside the four destinations. The pick-up still runs to its end: the car
    // is released and the pick-up point hidden.
    for (int destination : {0, 5}) {
        start(2);
        enter_passenger_point(destination);
        run_seconds(3.1f);
        EXPECT_FALSE(car_frozen());
        EXPECT_THAT(shown("Dest_"), ::testing::ElementsAre(false, false, false, false));
        EXPECT_THAT(shown("Point_"), ::testing::ElementsAre(false, false, false, false));
    }
}

TEST_F(PassengerCycle, TheDropOffSetsThePassengerDownAndWinsTwoSecondsLater) {
    start(2);
    enter_passenger_point(4);
    run_seconds(3.1f);
    enter_destination();
    EXPECT_TRUE(car_frozen());

    run_seconds(0.4f);
    // The one figure is the passenger hidden in the car; the copy set down makes it two between
    // 0.4 and 0.6 s.
    EXPECT_EQ(figures().size(), 1u);
    EXPECT_FALSE(fader().is_fade_in) << "the screen stays clear";
    run_seconds(0.2f);
    ASSERT_EQ(figures().size(), 2u);
    GameObject* set_down = figures()[1];
    EXPECT_NEAR(glm::distance(set_down->position(), object("Dest_4/Drop")->position()), 0.f, 1e-4f);
    EXPECT_EQ(walking_state(set_down), "walking");

    // Brings the time since arrival to 1.8 s, before the win; the next step reaches 2.1 s, after
    // it.
    run_seconds(1.2f);
    EXPECT_TRUE(interface_heard().heard.empty());
    run_seconds(0.3f);
    EXPECT_EQ(interface_heard().heard, (std::vector<std::string>{"game_is_ended true"}));
    EXPECT_TRUE(object("Interface")->get_component<GameManager>()->is_game_status);

    run_seconds(3.f);
    EXPECT_TRUE(car_frozen());  // until the next fare
    // The message must be sent once, not again while the car stands frozen.
    EXPECT_EQ(interface_heard().heard.size(), 1u);
}

TEST_F(PassengerCycle, ASecondFareInTheSameRunShowsTheClockBeforeThePickUp) {
    start(1);
    enter_passenger_point(1);
    run_seconds(3.1f);
    ASSERT_TRUE(Taxi_Manager::psngr_picked);

    start(1);  // the next fare: a fresh scene, the flag still set
    // With the flag still set, the clock runs from the scene's start and shows five seconds before
    // anyone is picked up.
    run_seconds(5.f);
    EXPECT_EQ(timer_text(), "0:05");
    enter_passenger_point(1);
    run_seconds(3.1f);
    // The pick-up restarts the clock after its two seconds: 3.1 - 2 = 1.1 s, shown as 0:01.
    EXPECT_EQ(timer_text(), "0:01");
}

}  // namespace
}  // namespace velkaro::test
