// The character stage: the selected driver runs in from the left and shows
// off, next and previous send the shown one off and bring the other in, a
// press mid-run restarts from the runner, buying, and the start that leaves
// the game paused for the gameplay scene to release.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/read_date.hpp"
#include "frontend/character_selection.hpp"
#include "garage_scene.hpp"
#include "platform/animator.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "support/fresh_run.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {
namespace {

// Frames of 0.02 s, so the run lengths below turn into whole tick counts: run(1.f) is 50 ticks,
// run(0.3f) is 15.
constexpr float frame = 1.f / 50.f;

// Builds a new controller on each call, so every figure gets one of its own and no two drivers
// share a state table.
std::shared_ptr<AnimatorController> stage_animator() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "stage";
    for (const char* clip : {"stand", "run", "pose"}) c->clips[clip] = AnimationClip{clip, 1.f, true, {}};
    // All three states use this one table, so "Run" leads to running and "PlayAnim" to posing from
    // wherever a figure stands. No entry leads back to standing.
    const std::map<std::string, std::string> go = {{"Run", "running"}, {"PlayAnim", "posing"}};
    c->states = {{"standing", "stand", go, ""}, {"running", "run", go, ""}, {"posing", "pose", go, ""}};
    return c;
}

// Turns the angle into a signed, whole number of degrees that EXPECT_EQ can compare. An angle of
// 270 becomes -90, and 359.99 becomes -0.01 and rounds to zero. Exactly 180 stays 180.
float yaw_of(const GameObject& o) {
    const float y = euler_degrees(o.local_rotation()).y;
    return std::round(y > 180.f ? y - 360.f : y);
}

// Puts a character panel on the canvas of a GarageScene and drives it by ticks. From the garage it
// borrows the canvas, the not-enough-coins panel and the loading panel with its recorder.
class CharacterStage : public FreshRun {
protected:
    CharacterStage() : engine(std::filesystem::temp_directory_path()) {}
    // Everything is built under a panel that stays inactive, so the stage component has its
    // points, models and cards in place before open() switches it on.
    void SetUp() override {
        garage = std::make_unique<GarageScene>(engine);
        // The canvas is the one the GarageScene constructor has just made, so the garage must be
        // built first.
        GameObject* canvas = engine.find("Canvas");
        panel = child(engine, canvas, "Character Selection", false);
        GameObject* stage = child(engine, panel, "Stage");
        // point() hangs its objects under stage_, so this has to be set before the three points
        // are made.
        stage_ = stage;
        stages = panel->add_component<character_selection>();
        // Left is at +6 and right at -6, so a driver running to the right has a falling x. The
        // comparisons in the tests below depend on this direction.
        stages->Left_Point = point("Left", 6);
        stages->Mid_Point = point("Mid", 0);
        stages->Right_Point = point("Right", -6);
        stages->speed = 10.f;
        // The tests allow the same 0.2 around the mid point when they check that a driver has
        // arrived.
        stages->min_Pos = 0.2f;
        stages->not_enough_coinobj = garage->nec;
        stages->loading_panel = garage->loading;
        // Entry 0 only fills the place, so that index and driver number agree. The tests work with
        // drivers 1 and 2, and paging goes between those two.
        for (int n = 0; n <= 2; ++n) {
            GameObject* entry = child(engine, panel, "Character " + std::to_string(n), false);
            prices.push_back(text_label(engine, entry, "Price", "500"));
            stages->guns.push_back(entry);
            GameObject* model = child(engine, stage, "Driver " + std::to_string(n), false);
            // The figure has to be the model's first child, because pose() reads the animator from
            // child(0). It starts inactive, so a test that finds it active knows the stage
            // switched it on.
            GameObject* figure = child(engine, model, "Figure", false);
            figure->add_component<Animator>()->controller = stage_animator();
            stages->Players.push_back(model);
        }
    }
    // Points and models are both children of the stage, so their local x values can be compared
    // directly.
    GameObject* point(const std::string& name, float x) {
        GameObject* p = child(engine, stage_, name);
        p->set_local_position({x, 0, 0});
        return p;
    }
    // Stores the selection before the panel is activated, so the opening already finds it, then
    // runs one frame. A driver checked right after open() has had a single tick to move.
    void open(int selected) {
        prefs().set_int(pref_keys::weapon_sel_1, selected);
        panel->set_active(true);
        engine.tick(frame);
    }
    void run(float seconds) {
        // Adding one half rounds to the nearest frame. 0.7 / 0.02 may come out a hair under 35,
        // and plain truncation would then lose a tick.
        for (int i = 0; i < int(seconds / frame + 0.5f); ++i) engine.tick(frame);
    }
    // The index is not checked, so n must be 0, 1 or 2.
    GameObject* model(int n) const { return stages->Players[size_t(n)].get(); }
    std::string pose(int n) const { return model(n)->child(0)->get_component<Animator>()->state(); }
    float x_of(int n) const { return model(n)->local_position().x; }

    // Declared before garage, which keeps a reference to it. Members are destroyed in reverse
    // order, so the engine outlives the garage.
    Engine engine;
    std::unique_ptr<GarageScene> garage;
    GameObject* panel = nullptr;
    GameObject* stage_ = nullptr;
    character_selection* stages = nullptr;
    std::vector<TextLabel*> prices;
};

TEST_F(CharacterStage, OpenedWithOneTheDriverRunsInFromTheLeftAndShowsOff) {
    open(1);
    EXPECT_EQ(stages->current_character, 1);
    EXPECT_EQ(stages->Character_Selected.get(), model(1));
    EXPECT_TRUE(stages->Move_Mid);
    EXPECT_TRUE(model(1)->active_self());
    EXPECT_TRUE(model(1)->child(0)->active_self());
    EXPECT_FALSE(model(2)->active_self());
    EXPECT_EQ(yaw_of(*model(1)), -90.f);
    EXPECT_EQ(pose(1), "running");
    // One tick has passed since the start at 6, so the bound of 5 leaves room for that first step.
    EXPECT_GT(x_of(1), 5.f) << "starts at the left point";
    run(1.f);
    EXPECT_FALSE(stages->Move_Mid);
    EXPECT_NEAR(x_of(1), 0.f, 0.2f);
    // A yaw of 0 replaces the running yaw of -90 once the driver has arrived, and the pose changes
    // from running to posing with it.
    EXPECT_EQ(yaw_of(*model(1)), 0.f);
    EXPECT_EQ(pose(1), "posing");
    EXPECT_TRUE(stages->guns[1]->active_self());
}

TEST_F(CharacterStage, NextWhileTwoIsShownSendsTwoRightAndBringsOneInFromTheLeft) {
    open(2);
    run(1.f);
    stages->Next_CharacterBtn_Clicked();
    EXPECT_TRUE(stages->Move_Right);
    EXPECT_EQ(yaw_of(*model(2)), -90.f);
    EXPECT_FALSE(stages->guns[2]->active_self());
    EXPECT_EQ(stages->current_character, 1) << "the card turns at the press, while two still runs";
    EXPECT_TRUE(stages->guns[1]->active_self());
    // Two values part here: current_character is already the incoming driver, while
    // Character_Selected stays with the one running off until it is out.
    EXPECT_EQ(stages->Character_Selected.get(), model(2)) << "the runner is the one leaving";
    run(0.3f);
    EXPECT_LT(x_of(2), -2.f) << "on its way to the right point";
    // With the 15 ticks before, this makes 35 since the press: enough for two to be gone and one
    // to have entered, but too few for one to reach the middle.
    run(0.4f);
    EXPECT_FALSE(stages->Move_Right);
    EXPECT_EQ(stages->current_character, 1);
    EXPECT_FALSE(model(2)->active_self());
    EXPECT_TRUE(model(1)->active_self());
    EXPECT_TRUE(stages->guns[1]->active_self());
    EXPECT_EQ(yaw_of(*model(1)), -90.f);
    EXPECT_GT(x_of(1), 3.f) << "enters from the left point";
    run(1.f);
    EXPECT_NEAR(x_of(1), 0.f, 0.2f);
    EXPECT_EQ(pose(1), "posing");
}

// The mirror of the test before: the yaw is +90 instead of -90, and the newcomer starts at -6, so
// its x is checked from below. Previous from 1 wraps to 2.
TEST_F(CharacterStage, PreviousWhileOneIsShownSendsOneLeftAndBringsTwoInFromTheRight) {
    open(1);
    run(1.f);
    stages->Prev_CharacterBtn_Clicked();
    EXPECT_TRUE(stages->Move_Left);
    EXPECT_EQ(yaw_of(*model(1)), 90.f);
    run(0.7f);
    EXPECT_EQ(stages->current_character, 2);
    EXPECT_FALSE(model(1)->active_self());
    EXPECT_EQ(yaw_of(*model(2)), 90.f);
    EXPECT_LT(x_of(2), -3.f) << "enters from the right point";
    EXPECT_EQ(pose(2), "running");
    run(1.f);
    EXPECT_NEAR(x_of(2), 0.f, 0.2f);
    EXPECT_EQ(yaw_of(*model(2)), 0.f);
}

TEST_F(CharacterStage, NextPressedMidRunRestartsFromTheRunner) {
    open(1);
    // Ten ticks after the one in open() leave the driver between the points. The two asserts below
    // make sure the press really comes mid-run.
    run(0.2f);
    const float reached = x_of(1);
    ASSERT_GT(reached, 1.f);
    ASSERT_LT(reached, 5.f);
    stages->Next_CharacterBtn_Clicked();
    EXPECT_FALSE(stages->Move_Mid);
    EXPECT_TRUE(stages->Move_Right);
    EXPECT_EQ(stages->Character_Selected.get(), model(1));
    EXPECT_FLOAT_EQ(x_of(1), reached) << "no jump back to a point";
    stages->Next_CharacterBtn_Clicked();  // once more while one runs out: the same runner, the card on
    EXPECT_EQ(stages->Character_Selected.get(), model(1));
    EXPECT_EQ(stages->current_character, 1);
    // The third press. The card has gone from 1 to 2, back to 1, and now to 2 again, while driver
    // 1 stayed the runner throughout. That is why driver 2 stands in the middle at the end.
    stages->Next_CharacterBtn_Clicked();
    engine.tick(frame);
    EXPECT_LT(x_of(1), reached);
    run(2.f);
    EXPECT_EQ(stages->current_character, 2);
    EXPECT_NEAR(x_of(2), 0.f, 0.2f);
}

TEST_F(CharacterStage, BuyingCharacterTwoWithExactlyThePriceSelectsItAndRunsItIn) {
    open(1);
    run(1.f);
    // Exactly the 500 on the label, so the purchase must accept equality and leave 0.
    prefs().set_int(pref_keys::total_coins, 500);
    stages->next_character_btn_click();
    ASSERT_EQ(stages->current_character, 2);
    stages->buy_character(&prices[2]->object());
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 0);
    EXPECT_EQ(prefs().get_int(pref_keys::weapon_sel_1), 2);
    // One purchase writes two unlock records, this one and the weapons_unlocked one below. Both
    // have to be kept in step.
    EXPECT_EQ(prefs().get_int(pref_keys::characters_unlocked(2)), 1);
    EXPECT_EQ(prefs().get_int(pref_keys::weapons_unlocked(2)), 1) << "the record the lock display reads";
    EXPECT_EQ(stages->Character_Selected.get(), model(2));
    EXPECT_TRUE(stages->Move_Mid);
    // No tick has run since the click and the purchase, so this x is where the calls themselves
    // put the driver.
    EXPECT_GT(x_of(2), 5.f) << "runs in again from the left";
}

TEST_F(CharacterStage, TooFewCoinsHideTheStageAndShowTheNotEnoughCoinsPanel) {
    open(1);
    // One coin short of the price of 500.
    prefs().set_int(pref_keys::total_coins, 499);
    stages->next_character_btn_click();
    stages->buy_character(&prices[2]->object());
    EXPECT_TRUE(garage->nec->active_self());
    EXPECT_FALSE(model(1)->active_self());
    EXPECT_FALSE(model(2)->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 499);
    EXPECT_EQ(prefs().get_int(pref_keys::weapon_sel_1), 1);
    // Checks for the key itself and not for a value of 0, so a refused purchase may not write even
    // an empty record.
    EXPECT_FALSE(prefs().has_key(pref_keys::characters_unlocked(2)));
}

TEST_F(CharacterStage, StartStoresTheNumberBeforeLoadingAndLeavesTheGamePaused) {
    open(1);
    stages->next_character_btn_click();
    stages->next_pressed(nullptr);
    EXPECT_EQ(garage->recorder->scene, "1");
    // The recorder took this number inside start_loading, so a store made after that call would
    // show up here as the old selection, 1.
    EXPECT_EQ(garage->recorder->selected, 2) << "stored before the loading starts";
    EXPECT_EQ(engine.time().time_scale, 0.f);
    EXPECT_FALSE(panel->active_self());
    EXPECT_TRUE(garage->loading->active_self());
    EXPECT_EQ(garage->shown_car(), nullptr);
}

TEST_F(CharacterStage, TheBannerIsAskedForOnlyBehindTheReleaseGate) {
    GameObject* ads = child(engine, nullptr, "Ads");
    ads->set_tag("ads_obj");
    auto* listener = ads->add_component<MessageSpy>();
    open(1);
    // The test sets the gate to both values itself and does not rely on how it stood before.
    read_date::dev_release = false;
    stages->Show_FB_Banner();
    EXPECT_TRUE(listener->heard.empty());
    read_date::dev_release = true;
    stages->Show_FB_Banner();
    stages->Hide_Banner();
    // The whole list is compared, so it also proves that the call behind the closed gate left no
    // message and that show came before hide.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"show_banner fb", "hide_banner"}));
}

}  // namespace
}  // namespace velkaro::test
