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
        panel->add_component<UiRect>()->size = {360, 64};
        GameObject* text = engine.create_object("Goal Text", panel);
        text->add_component<UiRect>()->position = {70, 4};
        goal->goal_text = text->add_component<TextLabel>();
        goal->goal_text->font_size = 30;
        goal->goal_text->face = TextFace::Display;
        GameObject* caption = engine.create_object("Goal Caption", panel);
        caption->add_component<UiRect>()->position = {70, -6};
        goal->goal_caption = caption->add_component<TextLabel>();
        goal->goal_caption->font_size = 18;
        goal->goal_caption->text = "NEXT RACE";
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
    float plate_width() const { return panel->get_component<UiRect>()->size.x; }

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

// The plate is as wide as its longest line and grows or shrinks with it, but
// never past its widest (the banner stands beyond); a line too long shrinks
// in its box instead.
TEST_F(CareerGoal, ThePlateHugsItsWordsAndStopsAtItsWidest) {
    panel->set_active(true);
    frames(1);
    const float level_two_far = plate_width();  // "LEVEL 2  ·  200 m"
    EXPECT_LT(level_two_far, 300.f);
    EXPECT_GT(level_two_far, 70.f + 150.f) << "the words fit";
    car->set_position({196, 0, 0});  // "LEVEL 2  ·  10 m": a letter fewer
    frames(1);
    EXPECT_LT(plate_width(), level_two_far);

    goal->goal_caption->text = "THE NEXT RACE OF THE CAREER";
    frames(1);
    EXPECT_GT(plate_width(), level_two_far) << "the longer line sets the width";
    goal->goal_caption->text = "THE NEXT RACE OF THE WHOLE CAREER IN THE CITY";
    goal->widest = 300.f;
    frames(1);
    EXPECT_FLOAT_EQ(plate_width(), 300.f);
    const UiRect& caption_box = *goal->goal_caption->object().get_component<UiRect>();
    EXPECT_LE(caption_box.position.x + caption_box.size.x, 300.f);
}

}  // namespace
}  // namespace velkaro::test
