// The career's goal in the city: the newest offered race point named with its
// distance, the arrow turned to it, the map's dots laid along the way, and
// all of it gone when the goal's panel goes (a race has begun).
#include <gtest/gtest.h>

#include "code_world.hpp"
#include "platform/ui.hpp"
#include "scene/car_status.hpp"
#include "taxi/career_goal.hpp"
#include "taxi/target_arrow.hpp"

namespace velkaro::test {
namespace {

class CareerGoal : public CodeWorld {
protected:
    CareerGoal() {
        car = engine.create_object("Player Car");
        car->set_tag("car");
        car->add_component<CarStatus>()->_is_Player_Car = true;
        GameObject* points = engine.create_object("Race Points");
        panel = engine.create_object("Goal");
        panel->set_active(false);
        goal = panel->add_component<career_goal>();
        goal->race_points.emplace_back();
        for (int n = 1; n <= 3; ++n) {
            GameObject* point = engine.create_object("Race Point " + std::to_string(n), points);
            point->set_position({100.f * float(n), 2.f, 0.f});
            point->set_active(n <= 2);  // levels 1 and 2 are open
            goal->race_points.emplace_back(point);
        }
        goal->goal_text = engine.create_object("Goal Text", panel)->add_component<TextLabel>();
        arrow = engine.create_object("Goal Arrow");
        arrow->add_component<Target_Arrow>();
        arrow->set_active(false);
        goal->goal_arrow = arrow;
        for (int i = 0; i < 4; ++i) {
            GameObject* dot = engine.create_object("Dot " + std::to_string(i));
            dot->set_position({0, 8, 0});
            dot->set_active(false);
            goal->route_dots.emplace_back(dot);
        }
    }
    std::string text() const { return goal->goal_text->text; }

    GameObject* car = nullptr;
    GameObject* panel = nullptr;
    GameObject* arrow = nullptr;
    career_goal* goal = nullptr;
};

TEST_F(CareerGoal, NamesTheNewestOfferedRacePointWithItsDistance) {
    panel->set_active(true);
    frames(1);
    EXPECT_EQ(text(), "LEVEL 2  \u00b7  200 m");
    EXPECT_EQ(arrow->get_component<Target_Arrow>()->target.get(), goal->race_points[2].get());
    EXPECT_TRUE(arrow->active_self());

    struct Case {
        Vec3 car_at;
        const char* reads;
    };
    for (const Case& c : {Case{{196, 0, 0}, "LEVEL 2  \u00b7  10 m"}, Case{{200, 0, 154}, "LEVEL 2  \u00b7  150 m"},
                          Case{{-420, 0, 0}, "LEVEL 2  \u00b7  600 m"}, Case{{-426, 0, 0}, "LEVEL 2  \u00b7  650 m"}}) {
        car->set_position(c.car_at);
        frames(1);
        EXPECT_EQ(text(), c.reads) << c.car_at.x << ", " << c.car_at.z;
    }
    // A newly opened level becomes the goal.
    goal->race_points[3]->set_active(true);
    car->set_position({0, 0, 0});
    frames(1);
    EXPECT_EQ(text(), "LEVEL 3  \u00b7  300 m");
}

TEST_F(CareerGoal, TheMapDotsLeadFromTheCarToThePointAtTheirOwnHeight) {
    car->set_position({0, 0, -40});
    panel->set_active(true);
    frames(1);
    // The goal, level 2, stands at (200, 0); four dots at 1/8, 3/8, 5/8 and 7/8 of the way.
    for (int i = 0; i < 4; ++i) {
        const GameObject* dot = goal->route_dots[size_t(i)].get();
        const float share = (float(i) + 0.5f) / 4.f;
        EXPECT_TRUE(dot->active_self());
        EXPECT_NEAR(dot->position().x, 200.f * share, 1e-3f);
        EXPECT_NEAR(dot->position().z, -40.f + 40.f * share, 1e-3f);
        EXPECT_FLOAT_EQ(dot->position().y, 8.f);
    }
}

TEST_F(CareerGoal, WithNoPointOfferedOrThePanelPutAwayNothingGuides) {
    panel->set_active(true);
    frames(1);
    panel->set_active(false);  // a race begins
    frames(1);
    EXPECT_FALSE(arrow->active_self());
    for (const auto& dot : goal->route_dots) EXPECT_FALSE(dot->active_self());

    for (int n = 1; n <= 3; ++n) goal->race_points[size_t(n)]->set_active(false);
    panel->set_active(true);
    frames(1);
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(arrow->active_self());
    EXPECT_EQ(goal->next_race_point(), nullptr);
}

// A career race hides the race points while the free-drive panel stays for its reset
// button: the empty plate would stand over the race's lap panel.
TEST_F(CareerGoal, WithNoPointToNameThePlateIsPutAwayAndComesBackWithOne) {
    auto* plate = panel->add_component<Image>();
    panel->set_active(true);
    frames(1);
    EXPECT_TRUE(plate->enabled());
    for (int n = 1; n <= 3; ++n) goal->race_points[size_t(n)]->set_active(false);
    frames(1);
    EXPECT_FALSE(plate->enabled());
    EXPECT_FALSE(goal->goal_text->object().active_self());
    goal->race_points[1]->set_active(true);
    frames(1);
    EXPECT_TRUE(plate->enabled());
    EXPECT_TRUE(goal->goal_text->object().active_self());
    EXPECT_EQ(text(), "LEVEL 1  \u00b7  100 m");
}

}  // namespace
}  // namespace velkaro::test
