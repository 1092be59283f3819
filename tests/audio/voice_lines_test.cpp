/*
 * Checks when the cue player's voice lines and men-left announcements start, and in which language
 * a line is heard. Each test sends operations to the player, runs frames and compares the logged
 * starts in game time. A line requested while a cue still sounds waits for the full length of the
 * last voice line; only one line can wait, and `is_queued` marks it. The announcement cycle takes
 * a step every three seconds. Switching the player off ends both the wait and the cycle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "cue_room.hpp"
#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Waits are noticed only on a frame, so a start may come up to one frame late.
constexpr double frame = 1.0 / 60.0;
// Absorbs rounding in the summed frame times.
constexpr double slack = 1e-6;

using VoiceLineTest = test::CueRoomTest;

struct PairCase {
    const char* name;
    const char* first;   // operation
    const char* second;  // operation
    const char* first_clip;
    const char* second_clip;
    float gap;  // seconds between the two requests
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class VoiceLinePairTest : public test::CueRoomTest, public ::testing::WithParamInterface<PairCase> {};

// The wait is counted from the second request, not from the end of the first line. In
// HalfwayThrough the first line lasts 1.541 s and the second is requested at 0.5 s, so it starts
// about 2.041 s after the first request, not at 1.541 s.
TEST_P(VoiceLinePairTest, SecondWaitsTheWholeFirstFromItsRequest) {
    const PairCase& c = GetParam();
    const double length = engine.assets().audio_clip(c.first_clip)->length();
    cue(c.first);
    // Taking the plays here matters for SameLineTwice: both clips have one name, and the first
    // start must not be mistaken for the second.
    ASSERT_THAT(played.take_clips(), ElementsAre(c.first_clip));
    run_seconds(c.gap);
    const double requested = now();
    cue(c.second);
    EXPECT_TRUE(player().is_queued);
    EXPECT_THAT(played.take(), IsEmpty());

    // The limit only ends a failing test: a line that never starts gives -1, which breaks the
    // lower bound below.
    const double started = run_until_started(c.second_clip, 3.f);

    EXPECT_GE(started, requested + length - slack);
    EXPECT_LE(started, requested + length + frame + slack);
    EXPECT_FALSE(player().is_queued);
    EXPECT_EQ(player().current_clip->name, c.second_clip);
}

INSTANTIATE_TEST_SUITE_P(Lines, VoiceLinePairTest,
                         ::testing::Values(PairCase{"AtOnce", "play_open_fire", "play_try_again", "open_fire",
                                                    "try_again", 0.f},
                                           PairCase{"HalfwayThrough", "play_youare_notforjob", "play_shoot_for_head",
                                                    "you_not_forjob", "shoot_for_head", 0.5f},
                                           PairCase{"SameLineTwice", "play_youare_notgood", "play_youare_notgood",
                                                    "you_are_notgood", "you_are_notgood", 0.2f},
                                           PairCase{"AfterTheLongestLine", "try_some_othertime", "play_open_fire",
                                                    "try_some_time", "open_fire", 0.1f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(VoiceLineTest, LineByClipNamePlaysAtVoiceVolume) {
    cue("generic_player", "looser");
    auto plays = played.take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "looser");
    // Voice lines play at 0.8, whereas the announcements are checked at a gain of 1.
    EXPECT_NEAR(plays[0].gain, 0.8f, 1e-6f);
}

// There is a single waiting place. The second line takes it, so the third finds it occupied and
// plays at once, and the second still starts on its own time and becomes the current clip again.
TEST_F(VoiceLineTest, ThirdLinePlaysAtOnceOverTheFirst) {
    const double t0 = now();
    cue("play_open_fire");
    cue("play_try_again");
    cue("play_shoot_for_head");
    EXPECT_THAT(played.take_clips(), ElementsAre("open_fire", "shoot_for_head"));
    EXPECT_EQ(player().current_clip->name, "shoot_for_head");

    const double started = run_until_started("try_again", 3.f);
    const double length = engine.assets().audio_clip("open_fire")->length();
    // Counted from t0, because all three requests fall in the same frame; the third line does not
    // push the wait back.
    EXPECT_GE(started, t0 + length - slack);
    EXPECT_LE(started, t0 + length + frame + slack);
    EXPECT_EQ(player().current_clip->name, "try_again");
}

TEST_F(VoiceLineTest, LineAfterTheLastHasEndedDoesNotWait) {
    cue("play_try_again");  // 0.698 s
    // Longer than the line's 0.698 s, so nothing is sounding when the next one is requested.
    run_seconds(0.8f);
    played.take();
    cue("play_open_fire");
    EXPECT_THAT(played.take_clips(), ElementsAre("open_fire"));
    EXPECT_FALSE(player().is_queued);
}

TEST_F(VoiceLineTest, FirstLineEverDoesNotWaitForOtherCues) {
    cue("play_head_shot");  // not a voice line: current_clip stays empty
    cue("play_open_fire");
    EXPECT_THAT(played.take_clips(), ElementsAre("head_shot", "open_fire"));
}

TEST_F(VoiceLineTest, LaterLineWaitsForAnyCueStillSounding) {
    cue("play_try_again");
    run_seconds(0.8f);
    cue("building_blast_sound");  // 3.8 s, not through the waiting rule
    // Drops the blast and the first line from the log, so the emptiness check below sees only the
    // new request.
    played.take();

    const double requested = now();
    cue("play_open_fire");
    EXPECT_THAT(played.take(), IsEmpty());
    // The wait is the length of the last voice line, not of what is sounding.
    const double started = run_until_started("open_fire", 1.f);
    const double length = engine.assets().audio_clip("try_again")->length();
    EXPECT_GE(started, requested + length - slack);
    EXPECT_LE(started, requested + length + frame + slack);
}

TEST_F(VoiceLineTest, WaitingLinePlaysEvenIfSoundWentOffMeanwhile) {
    cue("play_open_fire");
    cue("play_try_again");
    // The volume goes to 0 after the request was accepted, and the end of the wait does not look
    // at it again.
    GameManager1::sound_volume = 0.f;
    EXPECT_GT(run_until_started("try_again", 1.f), 0.0);
}

TEST_F(VoiceLineTest, PauseHoldsTheWait) {
    cue("play_open_fire");  // 0.955 s
    cue("play_try_again");
    run_seconds(0.5f);
    engine.set_time_scale(0.f);
    // Frames go on for two real seconds, but at time scale 0 game time stands still and the wait
    // makes no progress.
    EXPECT_EQ(run_until_started("try_again", 2.f), -1.0);

    engine.set_time_scale(1.f);
    // Before and after the pause this makes 0.9 s of game time, just short of the 0.955 s wait.
    // The next 0.1 s crosses it.
    run_seconds(0.4f);
    EXPECT_THAT(played.take(), IsEmpty());
    EXPECT_GT(run_until_started("try_again", 0.1f), 0.0);
}

TEST_F(VoiceLineTest, SlowMotionStretchesTheWait) {
    engine.set_time_scale(0.5f);
    cue("play_open_fire");  // 0.955 s of game time: 1.91 s of real time
    cue("play_try_again");
    EXPECT_THAT(played.take_clips(), ElementsAre("open_fire"));
    // At half speed this is 0.925 s of game time, still under 0.955 s; the 0.2 s that follow bring
    // it to 1.025 s.
    run_seconds(1.85f);
    EXPECT_THAT(played.take(), IsEmpty());
    EXPECT_GT(run_until_started("try_again", 0.2f), 0.0);
}

TEST_F(VoiceLineTest, SwitchingThePlayerOffDropsTheWaitingLineForGood) {
    cue("play_open_fire");
    cue("play_try_again");
    // No frame runs between off and on, and the waiting line is lost all the same.
    player().set_enabled(false);
    player().set_enabled(true);
    EXPECT_EQ(run_until_started("try_again", 2.f), -1.0);
    EXPECT_TRUE(player().is_queued);

    // Nothing ever clears the flag again, so lines no longer wait.
    cue("play_youare_notforjob");
    cue("play_shoot_for_head");
    EXPECT_THAT(played.take_clips(), ElementsAre("you_not_forjob", "shoot_for_head"));
}

// Here the component stays enabled and its object is switched off for a frame, with the same
// result for the waiting line.
TEST_F(VoiceLineTest, SwitchingTheObjectOffDropsTheWaitingLine) {
    cue("play_open_fire");
    cue("play_try_again");
    object("Cues").set_active(false);
    run_frames(1);
    object("Cues").set_active(true);
    EXPECT_EQ(run_until_started("try_again", 2.f), -1.0);
}

// The men-left announcement.
class AnnouncementTest : public test::CueRoomTest {
protected:
    GameObject* add_enemy() {
        GameObject* enemy = engine.create_object("Enemy");
        enemy->set_tag("enemy_soldier");
        return enemy;
    }
    // Start times of the announcements during `seconds`, from now.
    std::vector<double> announcements_during(float seconds) {
        // Times are given relative to this moment in game time, so paused frames add nothing to
        // them.
        const double from = now();
        std::vector<double> at;
        // Takes the whole log: plays left from before the call are included, with an offset of
        // zero or less, and other clips are dropped.
        for (auto& p : plays_during(seconds))
            if (p.clip.rfind("mans_left_", 0) == 0) {
                EXPECT_NEAR(p.gain, 1.f, 1e-6f);
                at.push_back(p.time - from);
            }
        return at;
    }
};

// Accepts one frame to either side, about 0.0167 s.
MATCHER_P(Near, expected, "") { return std::abs(arg - expected) <= frame + slack; }

TEST_F(AnnouncementTest, EveryThreeSecondsWhileEnemiesRemain) {
    add_enemy();
    cue("start_random_sounds");
    // The first announcement comes after a full three seconds, not at the start; a fourth would be
    // due at 12 s, outside the window.
    EXPECT_THAT(announcements_during(10.f), ElementsAre(Near(3.0), Near(6.0), Near(9.0)));
}

TEST_F(AnnouncementTest, StartedTwiceRunsOneCycle) {
    add_enemy();
    cue("start_random_sounds");
    run_seconds(1.f);
    cue("start_random_sounds");
    // The first cycle is one second old, so its steps at 3, 6 and 9 s appear at 2, 5 and 8. A
    // second cycle would add plays at 3 and 6.
    EXPECT_THAT(announcements_during(8.5f), ElementsAre(Near(2.0), Near(5.0), Near(8.0)));
}

TEST_F(AnnouncementTest, EndsForGoodWhenTheLastEnemyIsGone) {
    GameObject* enemy = add_enemy();
    cue("start_random_sounds");
    // Four seconds hold only the step at 3 s. The next, at 6 s, falls in the window after the
    // enemy is destroyed, finds none and ends the cycle.
    EXPECT_EQ(announcements_during(4.f).size(), 1u);
    engine.destroy(enemy);
    EXPECT_THAT(announcements_during(3.f), IsEmpty());

    add_enemy();
    cue("start_random_sounds");
    // A new enemy and a new start do not bring the cycle back: ten seconds would have held three
    // announcements.
    EXPECT_THAT(announcements_during(10.f), IsEmpty());
}

TEST_F(AnnouncementTest, AnInactiveEnemyDoesNotCount) {
    add_enemy()->set_active(false);
    cue("start_random_sounds");
    EXPECT_THAT(announcements_during(7.f), IsEmpty());
}

TEST_F(AnnouncementTest, EndsWhenSoundGoesOff) {
    add_enemy();
    cue("start_random_sounds");
    GameManager1::sound_volume = 0.f;
    // Passes the step at 3 s with the sound off. The volume returns before the step at 6 s would
    // be due, yet the cycle has already ended.
    run_seconds(3.5f);
    GameManager1::sound_volume = 1.f;
    EXPECT_THAT(announcements_during(10.f), IsEmpty());
}

// The first line plays at 2.5 s and lasts 1.541 s, so the second is due at about 4.04 s. The step
// at 3 s finds no enemy and drops it; the search runs to 4.5 s, past the due time.
TEST_F(AnnouncementTest, NoEnemiesLeftAlsoDropsAWaitingVoiceLine) {
    cue("start_random_sounds");
    run_seconds(2.5f);
    cue("play_youare_notforjob");  // 1.541 s: the announcement step comes in the middle
    cue("play_try_again");
    EXPECT_EQ(run_until_started("try_again", 2.f), -1.0);
}

TEST_F(AnnouncementTest, PauseHoldsTheCycle) {
    add_enemy();
    cue("start_random_sounds");
    run_seconds(2.f);
    engine.set_time_scale(0.f);
    EXPECT_THAT(announcements_during(5.f), IsEmpty());
    engine.set_time_scale(1.f);
    // Two of the three seconds had passed before the pause, so one second remains afterwards,
    // however long the pause was.
    EXPECT_THAT(announcements_during(1.5f), ElementsAre(Near(1.0)));
}

TEST_F(AnnouncementTest, SwitchingThePlayerOffEndsTheCycle) {
    add_enemy();
    cue("start_random_sounds");
    run_seconds(1.f);
    player().set_enabled(false);
    player().set_enabled(true);
    cue("start_random_sounds");
    // The start sent after switching back on is ignored; a fresh cycle would have announced at 3
    // and 6 s.
    EXPECT_THAT(announcements_during(7.f), IsEmpty());
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

struct SpokenCase {
    int language;  // as the language files number them
    const char* operation;
    const char* heard;
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.heard; }

class SpokenLanguageTest : public test::CueRoomTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenLanguageTest, ALineIsHeardInThePlayersLanguageOrElseInEnglish) {
    const SpokenCase& c = GetParam();
    // Stored after the scene has started, so the language must be picked up when the line is
    // requested, not just at the start.
    prefs().set_int(pref_keys::language_selected, c.language);
    cue(c.operation);
    EXPECT_THAT(played.take_clips(), ElementsAre(c.heard));
}

// Languages 2 to 5 expect the clip name with .es, .fr, .de or .ar added. Numbers 0 and 1, and the
// unknown 17, expect the plain name, which is also the fallback when a line has no clip in the
// chosen language.
INSTANTIATE_TEST_SUITE_P(
    Languages, SpokenLanguageTest,
    ::testing::Values(SpokenCase{1, "play_try_again", "try_again"}, SpokenCase{0, "play_try_again", "try_again"},
                      SpokenCase{2, "play_try_again", "try_again.es"}, SpokenCase{3, "play_try_again", "try_again.fr"},
                      SpokenCase{4, "play_try_again", "try_again.de"}, SpokenCase{5, "play_try_again", "try_again.ar"},
                      // No Arabic for this line: English it is.
                      SpokenCase{5, "play_youare_notgood", "you_are_notgood"},
                      // Nor in any language for this one.
                      SpokenCase{2, "play_under_heavyfire", "under_heavy_fire"},
                      SpokenCase{17, "play_try_again", "try_again"}));

}  // namespace
}  // namespace velkaro
