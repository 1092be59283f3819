/*
 * Hands the caption system an English text for each voice clip name. Many names are clip fields of
 * interactive_sound_player, with a suffix where the field is a list, as in you_are_spotted_1.
 */
#include "audio/voice_line_words.hpp"

#include "platform/captions.hpp"

namespace velkaro {

void register_voice_line_words() {
    // The first column is the clip's name without a language ending such as the ".es" that
    // in_players_language appends. The strings are literals and live as long as the program, so
    // the pointers passed on below stay valid. No name occurs twice, so no row competes with
    // another.
    static const char* const lines[][2] = {
        {"three", "Three!"},
        {"two", "Two!"},
        {"one", "One!"},
        {"go", "Go!"},
        {"open_fire", "Open fire!"},
        {"you_not_forjob", "You are not made for this job!"},
        {"you_are_notgood", "You are not good enough!"},
        {"shoot_for_head", "Shoot for the head!"},
        {"try_again", "Try again!"},
        {"try_some_time", "Try some other time."},
        {"under_heavy_fire", "We are under heavy fire!"},
        {"request_air_support", "Requesting air support!"},
        {"head_shot", "Head shot!"},
        {"looser", "You lose!"},
        {"random_military_sound", "Alpha team, hold your position. Over."},
        {"you_are_spotted_1", "You have been spotted!"},
        {"you_are_spotted_2", "They can see you!"},
        {"you_are_spotted_3", "Enemy has spotted you!"},
        {"wave_sounds_1", "Here comes the next wave!"},
        {"wave_sounds_2", "Enemy wave incoming!"},
        {"wave_sounds_3", "Final wave!"},
        {"golden_bullet_1", "Golden shot!"},
        {"golden_bullet_2", "Golden bullet!"},
        {"golden_bullet_3", "Perfect shot!"},
        {"mans_left_1", "One man left!"},
        {"mans_left_2", "Two men left!"},
        {"mans_left_3", "Three men left!"},
        {"mans_left_4", "Four men left!"},
        {"mans_left_5", "Five men left!"},
        {"mans_left_few", "Only a few men left. Finish them!"},
        {"kill_them_all_1", "Kill them all!"},
        {"kill_them_all_2", "Take them all out!"},
        {"mission_accom_1", "Mission accomplished!"},
        {"mission_accom_2", "Great work. Mission accomplished!"},
        {"generic_mission_fail_1", "Mission failed."},
        {"generic_mission_fail_2", "Mission failed. Regroup and try again."},
    };
    // Each row is unpacked by reference into its two pointers: the row for "go" becomes a call
    // with "go" and "Go!".
    for (const auto& [clip, words] : lines) set_voice_line_words(clip, words);
}

}  // namespace velkaro
