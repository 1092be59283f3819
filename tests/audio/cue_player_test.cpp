/*
 * Plays sound cues by name in a small test room and checks which clips are heard, how loud and
 * when. cue() runs an operation on the player, the clips it starts are recorded in played, and
 * take() hands over the records so far and empties them, so each check sees only what came since
 * the last one. The global sound volume decides whether most cues sound, while the source's own
 * volume scales them. Cues that depend on earlier calls or on passing time are driven through
 * whole sequences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "cue_room.hpp"
#include "state/game_manager1.hpp"

namespace velkaro {
namespace {

using ::testing::AnyOfArray;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CuePlayerTest = test::CueRoomTest;

// One row of the table: the operation called and what must be heard from it.
struct CueCase {
    const char* operation;
    std::vector<std::string> clips;  // any one of these is right
    float scale;                     // volume scale of the one-shot
    bool gated;                      // silent while sound is off
};

// googletest finds this by the argument's type and prints the operation's name in a failure
// instead of the raw bytes of the row.
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.operation; }

// These three lists must stay above the table, which copies them: objects at file level in one
// file are built in the order they are written.
const std::vector<std::string> spotted = {"you_are_spotted_1", "you_are_spotted_2", "you_are_spotted_3"};
const std::vector<std::string> waves = {"wave_sounds_1", "wave_sounds_2", "wave_sounds_3"};
const std::vector<std::string> golden = {"golden_bullet_1", "golden_bullet_2", "golden_bullet_3"};

const CueCase cue_cases[] = {
    {"play_open_fire", {"open_fire"}, 0.8f, true},
    {"play_youare_notforjob", {"you_not_forjob"}, 0.8f, true},
    {"play_youare_notgood", {"you_are_notgood"}, 0.8f, true},
    {"play_shoot_for_head", {"shoot_for_head"}, 0.8f, true},
    {"play_try_again", {"try_again"}, 0.8f, true},
    {"try_some_othertime", {"try_some_time"}, 0.8f, true},
    {"play_you_spotted", spotted, 0.8f, true},
    {"play_wave_sound", waves, 0.8f, true},
    {"play_golden_shot", golden, 0.8f, true},
    {"keyboard_sound_play", {"keyboard_1", "keyboard_2"}, 1.f, true},
    {"play_looser", {"looser"}, 1.f, true},
    {"play_random_military_sound", {"random_military_sound"}, 1.f, true},
    {"play_request_air_support", {"request_air_support"}, 1.f, true},
    {"play_under_heavyfire", {"under_heavy_fire"}, 1.f, true},
    {"play_head_shot", {"head_shot"}, 1.f, true},
    {"barrel_shot_sound", {"barrel_blast"}, 1.f, true},
    {"building_blast_sound", {"building_blast"}, 1.f, true},
    {"wood_hit_sound", {"wood_hit"}, 1.f, true},
    {"enemy_death_sound", {"enemy_dead"}, 1.f, true},
    {"play_blast_shot", {"player_blast_hit"}, 1.f, true},
    {"play_enemy_hit_sound", {"enemy_hit"}, 1.f, true},
    {"player_hit", {"player_bullet_hit"}, 1.f, true},
    {"play_PickUpItem_Sound", {"pickup_item"}, 1.f, false},
    {"OnBossCaught", {"boss_caught"}, 1.f, false},
    {"ObjectiveCompleteSound", {"objective_complete"}, 1.f, false},
};

class CueTest : public test::CueRoomTest, public ::testing::WithParamInterface<CueCase> {};

// Exactly one clip may start. Where an operation picks at random, any clip of its list passes.
TEST_P(CueTest, PlaysItsClipOnceAtItsVolume) {
    cue(GetParam().operation);

    auto plays = played.take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_THAT(plays[0].clip, AnyOfArray(GetParam().clips));
    EXPECT_NEAR(plays[0].gain, GetParam().scale, 1e-6f);  // the source itself is at full volume
}

// With the sound off, the rows marked as not gated must still play their one clip; the others must
// play none.
TEST_P(CueTest, SoundOffSilencesAllButThePickUpsAndObjectives) {
    GameManager1::sound_volume = 0.f;

    cue(GetParam().operation);

    EXPECT_EQ(played.take().size(), GetParam().gated ? 0u : 1u);
}

// The operation's name becomes part of the test's name, so it has to be unique in the table and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryCue, CueTest, ::testing::ValuesIn(cue_cases),
                         [](const auto& instance) { return std::string(instance.param.operation); });

TEST_F(CuePlayerTest, QuietOperationsPlayNothing) {
    for (const char* operation :
         {"play_generic_mission_fail", "play_spotted_sound", "play_kill_em_all", "play_kill_them_all"})
        cue(operation);
    // A frame is run so that a sound put off until the next update would be caught too.
    run_frames(1);
    EXPECT_THAT(played.take(), IsEmpty());
}

TEST_F(CuePlayerTest, CueSettingsReachItThroughItsSourceVolume) {
    // A voice line at generic_vol on a source the sound setting put at 0.5.
    cue_source().volume = 0.5f;
    // The two volumes multiply: 0.5 x 0.8 = 0.4 for the voice line, 0.5 x 1 = 0.5 for the head
    // shot.
    cue("play_open_fire");
    cue("play_head_shot");

    auto plays = played.take();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NEAR(plays[0].gain, 0.5f * 0.8f, 1e-6f);
    EXPECT_NEAR(plays[1].gain, 0.5f, 1e-6f);
}

struct KeyboardCase {
    const char* name;
    std::vector<std::string> list;
    std::vector<std::string> heard;  // every one of these is heard, and nothing else
};

void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << c.name; }

class KeyboardTest : public test::CueRoomTest, public ::testing::WithParamInterface<KeyboardCase> {};

// The pick leaves out the last key when there are two or more: three keys give the first two, two
// give only the first. A single key is still played, and an empty list plays nothing and does no
// harm.
TEST_P(KeyboardTest, NeverPicksTheLastKeyOfALongerList) {
    player().keyboard_sound.clear();
    for (auto& name : GetParam().list) player().keyboard_sound.push_back(engine.assets().audio_clip(name));

    std::set<std::string> heard;
    // The pick is random, so it is repeated; with two equally likely keys, the chance that 60
    // draws miss one of them is about 2 to the power of -59.
    for (int i = 0; i < 60; ++i) {
        cue("keyboard_sound_play");
        for (auto& clip : played.take_clips()) heard.insert(clip);
    }

    // Comparing whole sets catches both a key that should be heard and is not, and one that should
    // never be.
    EXPECT_EQ(heard, std::set<std::string>(GetParam().heard.begin(), GetParam().heard.end()));
}

INSTANTIATE_TEST_SUITE_P(Lists, KeyboardTest,
                         ::testing::Values(KeyboardCase{"ThreeKeys",
                                                        {"keyboard_1", "keyboard_2", "keyboard_3"},
                                                        {"keyboard_1", "keyboard_2"}},
                                           KeyboardCase{"TwoKeys", {"keyboard_3", "keyboard_1"}, {"keyboard_3"}},
                                           KeyboardCase{"OneKey", {"keyboard_2"}, {"keyboard_2"}},
                                           KeyboardCase{"NoKeys", {}, {}}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Every second call is silent, starting with the first, so ten calls give five sounds.
TEST_F(CuePlayerTest, TenShotsSoundOnTheEvenOnesAtARandomLowVolume) {
    std::vector<int> sounding_calls;
    std::set<float> gains;
    for (int call = 1; call <= 10; ++call) {
        cue("play_fire_sound");
        for (auto& p : played.take()) {
            EXPECT_EQ(p.clip, "fire_sound");
            EXPECT_GE(p.gain, 0.01f);
            EXPECT_LE(p.gain, 0.5f);
            gains.insert(p.gain);
            sounding_calls.push_back(call);
        }
    }
    EXPECT_THAT(sounding_calls, ElementsAre(2, 4, 6, 8, 10));
    EXPECT_GT(gains.size(), 1u);  // drawn each time, not one fixed level
}

// The call made with the sound off must not count. The next one is then still the first, and
// silent, and the one after it sounds; had the muted call counted, the sound would come one call
// early.
TEST_F(CuePlayerTest, ShotsWhileSoundIsOffDoNotMoveTheAlternation) {
    GameManager1::sound_volume = 0.f;
    cue("play_fire_sound");
    GameManager1::sound_volume = 1.f;
    cue("play_fire_sound");
    EXPECT_THAT(played.take(), IsEmpty());
    cue("play_fire_sound");
    EXPECT_EQ(played.take().size(), 1u);
}

// A hit sounds and the next five are swallowed, so calls 1, 7 and 13 are heard.
TEST_F(CuePlayerTest, ThirteenHitsSoundOnceInEachWindowOfSix) {
    std::vector<int> sounding_calls;
    for (int call = 1; call <= 13; ++call) {
        cue("player_hit");
        for (auto& p : played.take()) {
            EXPECT_EQ(p.clip, "player_bullet_hit");
            sounding_calls.push_back(call);
        }
    }
    EXPECT_THAT(sounding_calls, ElementsAre(1, 7, 13));
    // The 13th hit has just opened a new window, so the count stands at 1 again and not at 13.
    EXPECT_EQ(player().counter, 1);
    EXPECT_TRUE(player().agin);
}

// A golden shot asked for while the source is busy is dropped, not queued. At 0.3 s the head shot
// of 0.462 s is still playing; at 0.65 s it is over, and only the new ask is heard.
TEST_F(CuePlayerTest, GoldenShotWaitsForASilentSource) {
    cue("play_head_shot");
    cue("play_golden_shot");
    EXPECT_THAT(played.take_clips(), ElementsAre("head_shot"));

    run_seconds(0.3f);
    cue("play_golden_shot");
    EXPECT_THAT(played.take(), IsEmpty());

    run_seconds(0.35f);  // the head shot (0.462 s) is over
    cue("play_golden_shot");
    auto plays = played.take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_THAT(plays[0].clip, AnyOfArray(golden));
}

TEST_F(CuePlayerTest, GoldenShotIsHeldOffByTheSourcesOwnClipToo) {
    cue_source().clip = engine.assets().audio_clip("engine_loop");
    // Looped, the clip never ends, so the source is still busy after two seconds.
    cue_source().loop = true;
    cue_source().play();
    // Drops the record of the engine loop itself, so that the last check sees only golden shots.
    played.take();

    cue("play_golden_shot");
    run_seconds(2.f);
    cue("play_golden_shot");
    EXPECT_THAT(played.take(), IsEmpty());
}

TEST_F(CuePlayerTest, OneShotsPlayOverWhatTheSourceAlreadyPlays) {
    AudioSource& source = cue_source();
    source.clip = engine.assets().audio_clip("engine_loop");
    source.loop = true;
    source.play();
    run_seconds(0.2f);
    // Taken before the cues, to show afterwards that the loop simply ran on: 0.2 s later it must
    // stand about 0.2 s further.
    const float main_time = source.time();
    played.take();

    cue("play_head_shot");
    cue("play_looser");
    cue("OnBossCaught");
    run_seconds(0.2f);

    EXPECT_THAT(played.take_clips(), ElementsAre("head_shot", "looser", "boss_caught"));
    EXPECT_TRUE(source.main_playing());
    EXPECT_NEAR(source.time(), main_time + 0.2f, 0.02f);  // not restarted
}

TEST_F(CuePlayerTest, EndOfGameSilencesTheMusicWithoutStoppingIt) {
    // The object is found by its tag and called by message here, so renaming either the tag or the
    // operation would break this path.
    GameObject* receiver = engine.find_with_tag("interactive_sound");
    ASSERT_EQ(receiver, &object("Cues"));

    engine.send_message(*receiver, "play_mission_accomplished");
    run_frames(1);

    EXPECT_EQ(music().volume, 0.f);
    // The music is only turned down to 0 and keeps running, so raising the volume is enough to
    // bring it back.
    EXPECT_TRUE(music().main_playing());
    EXPECT_THAT(played.take(), IsEmpty());
}

TEST_F(CuePlayerTest, EndOfGameWithSoundOffLeavesTheMusicAsItWas) {
    // A level that is neither 0 nor 1, so that muting and restoring would both show up as a
    // change.
    music().volume = 0.7f;
    GameManager1::sound_volume = 0.f;

    cue("play_mission_accomplished");

    EXPECT_EQ(music().volume, 0.7f);
}

// The music returns once the length of the named clip has passed: at 0.62 s the 0.65 s are not yet
// over and it is still silent, at 0.67 s it is back at full volume.
TEST_F(CuePlayerTest, MusicComesBackAfterTheGivenClip) {
    cue("play_mission_accomplished");
    cue("play_music_again", "looser");  // 0.65 s

    run_seconds(0.62f);
    EXPECT_EQ(music().volume, 0.f);
    run_seconds(0.05f);
    EXPECT_EQ(music().volume, 1.f);
}

// The player finds its source and the music object by itself, and its object carries the tag that
// senders look for.
TEST_F(CuePlayerTest, TakesItsOwnSourceAndTheMusicObject) {
    EXPECT_EQ(player().audio_player.get(), &cue_source());
    EXPECT_EQ(player().main_menu_music.get(), &object("Music"));
    EXPECT_EQ(object("Cues").tag(), "interactive_sound");
}

}  // namespace
}  // namespace velkaro
