// The voice and effect cue player of a gameplay scene: one-shot cues on its
// own audio source, asked for by operation name. Voice lines wait for the one
// already playing (one waiting line at most), the men-left announcement
// repeats every 3 s while enemy soldiers remain, and the end of a game
// silences the in-game music.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class interactive_sound_player final : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;
    using Clips = std::vector<Clip>;

    Ref<AudioSource> audio_player;  // its own source, taken when created
    Clips keyboard_sound;
    Clip ObjectiveComplete;
    Clip Bossaught;
    Clip pickupItem;
    Clip enemy_hit_sound;
    Clips mans_left;
    Clips golden_bullet;
    Clip head_shot;
    Clips kill_them_all;
    Clip looser;
    Clips mission_accom;
    Clip open_fire;
    Clip random_military_sound;
    Clip request_air_support;
    Clip shoot_for_head;
    Clip try_again;
    Clip try_some_time;
    Clip under_heavy_fire;
    Clip you_are_notgood;
    Clip you_not_forjob;
    Clips you_are_spotted;
    Clips generic_mission_fail;
    Clip spotted_sound;
    Clips wave_sounds;
    Clip fire_sound;
    float generic_vol = 0.8f;  // voice lines and random-pick lines
    bool is_queued = false;
    Clip queued_clip;
    Clip current_clip;  // the last line started through the waiting rule
    Clip barrel_blast;
    Clip building_blast;
    Clip wood_hit;
    Ref<GameObject> main_menu_music;  // the object tagged "ingame_music"
    Clip enemy_dead_sound;
    Clip player_bullet_hit;
    Clip player_blast_hit;
    int temp = 0;             // gunfire alternation, 0 or 1
    bool Iamstarted = false;  // the men-left announcement has been started
    bool agin = false;        // a player-hit sound played in this window
    int counter = 0;          // player-hit calls in this window

    void on_create() override;
    void on_start() override;
    void on_disable() override;

    // Voice lines through the waiting rule.
    void play_open_fire();
    void play_youare_notforjob();
    void play_youare_notgood();
    void play_shoot_for_head();
    void play_try_again();
    void try_some_othertime();
    void generic_player(const Clip& sound_name);
    void generic_player(const std::string& sound_name);  // a clip by name, for scene events

    void play_you_spotted();
    void play_wave_sound();
    void play_golden_shot();
    void keyboard_sound_play();
    void play_looser();
    void play_random_military_sound();
    void play_request_air_support();
    void play_under_heavyfire();
    void play_head_shot();
    void barrel_shot_sound();
    void building_blast_sound();
    void wood_hit_sound();
    void enemy_death_sound();
    void play_blast_shot();
    void play_enemy_hit_sound();
    void play_fire_sound();
    void player_hit();

    // Heard even with sound off.
    void play_PickUpItem_Sound();
    void OnBossCaught();
    void ObjectiveCompleteSound();

    void start_random_sounds();
    void play_mans_left();
    void play_mission_accomplished();
    void play_generic_mission_fail() {}
    // Gives the music back its full volume once `audio` has played.
    void play_music_again(const Clip& audio);
    void play_music_again(const std::string& audio);  // a clip by name, for scene events
    void play_spotted_sound() {}
    void play_kill_em_all() {}
    void play_kill_them_all() {}

    static void describe(Description<interactive_sound_player>& d);

private:
    bool sound_on() const;
    void play(const Clip& clip, float volume_scale);
    // A clip of `list` with an index from [0, end); nothing from an empty list.
    Clip pick(const Clips& list, int end);
    Clip pick(const Clips& list) { return pick(list, int(list.size())); }
    void set_music_volume(float volume);

    Sequence play_queued(float time_to_wait);
    Sequence play_random_sounds();
    Sequence music_back_after(Clip audio);
};

}  // namespace velkaro
