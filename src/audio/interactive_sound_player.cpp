/*
 * Turns cue requests, made as direct calls or through the operations registered in describe, into
 * one-shots on the object's own audio source. Most cues first ask sound_on, then hand their clip
 * to play, which swaps in the version for the player's language. Lines sent through generic_player
 * can be held in queued_clip until the play_queued sequence starts them. Another sequence repeats
 * the men-left announcement by having play_mans_left start it again, and a third restores the
 * music's volume. Cues need the source taken in on_create, and music changes need the object found
 * in on_start.
 */
#include "audio/interactive_sound_player.hpp"

#include "audio/spoken_language.hpp"
#include "platform/engine.hpp"
#include "state/game_manager1.hpp"
#include "state/tags.hpp"

namespace velkaro {

// Defines register_interactive_sound_player_type, which register_audio_types declares by hand and
// calls, so a new class name must be changed there too.
VELKARO_COMPONENT(interactive_sound_player);

void interactive_sound_player::describe(Description<interactive_sound_player>& d) {
    using P = interactive_sound_player;
    // Running state such as is_queued, temp, agin and counter is registered beside the clips, so
    // renaming one of those members means changing this table as well.
    d.field("audio_player", &P::audio_player)
        .field("keyboard_sound", &P::keyboard_sound)
        .field("ObjectiveComplete", &P::ObjectiveComplete)
        .field("Bossaught", &P::Bossaught)
        .field("pickupItem", &P::pickupItem)
        .field("enemy_hit_sound", &P::enemy_hit_sound)
        .field("mans_left", &P::mans_left)
        .field("golden_bullet", &P::golden_bullet)
        .field("head_shot", &P::head_shot)
        .field("kill_them_all", &P::kill_them_all)
        .field("looser", &P::looser)
        .field("mission_accom", &P::mission_accom)
        .field("open_fire", &P::open_fire)
        .field("random_military_sound", &P::random_military_sound)
        .field("request_air_support", &P::request_air_support)
        .field("shoot_for_head", &P::shoot_for_head)
        .field("try_again", &P::try_again)
        .field("try_some_time", &P::try_some_time)
        .field("under_heavy_fire", &P::under_heavy_fire)
        .field("you_are_notgood", &P::you_are_notgood)
        .field("you_not_forjob", &P::you_not_forjob)
        .field("you_are_spotted", &P::you_are_spotted)
        .field("generic_mission_fail", &P::generic_mission_fail)
        .field("spotted_sound", &P::spotted_sound)
        .field("wave_sounds", &P::wave_sounds)
        .field("fire_sound", &P::fire_sound)
        .field("generic_vol", &P::generic_vol)
        .field("is_queued", &P::is_queued)
        .field("queued_clip", &P::queued_clip)
        .field("current_clip", &P::current_clip)
        .field("barrel_blast", &P::barrel_blast)
        .field("building_blast", &P::building_blast)
        .field("wood_hit", &P::wood_hit)
        .field("main_menu_music", &P::main_menu_music)
        .field("enemy_dead_sound", &P::enemy_dead_sound)
        .field("player_bullet_hit", &P::player_bullet_hit)
        .field("player_blast_hit", &P::player_blast_hit)
        .field("temp", &P::temp)
        .field("Iamstarted", &P::Iamstarted)
        .field("agin", &P::agin)
        .field("counter", &P::counter);

    // generic_player and play_music_again are overloaded, so a bare member pointer would be
    // ambiguous; the casts register the versions that take a clip's name.
    d.operation("play_open_fire", &P::play_open_fire)
        .operation("play_youare_notforjob", &P::play_youare_notforjob)
        .operation("play_youare_notgood", &P::play_youare_notgood)
        .operation("play_shoot_for_head", &P::play_shoot_for_head)
        .operation("play_try_again", &P::play_try_again)
        .operation("try_some_othertime", &P::try_some_othertime)
        .operation("generic_player", static_cast<void (P::*)(const std::string&)>(&P::generic_player))
        .operation("play_you_spotted", &P::play_you_spotted)
        .operation("play_wave_sound", &P::play_wave_sound)
        .operation("play_golden_shot", &P::play_golden_shot)
        .operation("keyboard_sound_play", &P::keyboard_sound_play)
        .operation("play_looser", &P::play_looser)
        .operation("play_random_military_sound", &P::play_random_military_sound)
        .operation("play_request_air_support", &P::play_request_air_support)
        .operation("play_under_heavyfire", &P::play_under_heavyfire)
        .operation("play_head_shot", &P::play_head_shot)
        .operation("barrel_shot_sound", &P::barrel_shot_sound)
        .operation("building_blast_sound", &P::building_blast_sound)
        .operation("wood_hit_sound", &P::wood_hit_sound)
        .operation("enemy_death_sound", &P::enemy_death_sound)
        .operation("play_blast_shot", &P::play_blast_shot)
        .operation("play_enemy_hit_sound", &P::play_enemy_hit_sound)
        .operation("play_fire_sound", &P::play_fire_sound)
        .operation("player_hit", &P::player_hit)
        .operation("play_PickUpItem_Sound", &P::play_PickUpItem_Sound)
        .operation("OnBossCaught", &P::OnBossCaught)
        .operation("ObjectiveCompleteSound", &P::ObjectiveCompleteSound)
        .operation("start_random_sounds", &P::start_random_sounds)
        .operation("play_mans_left", &P::play_mans_left)
        .operation("play_mission_accomplished", &P::play_mission_accomplished)
        .operation("play_generic_mission_fail", &P::play_generic_mission_fail)
        .operation("play_music_again", static_cast<void (P::*)(const std::string&)>(&P::play_music_again))
        .operation("play_spotted_sound", &P::play_spotted_sound)
        .operation("play_kill_em_all", &P::play_kill_em_all)
        .operation("play_kill_them_all", &P::play_kill_them_all);
}

void interactive_sound_player::on_create() {
    // The tag is set at creation, so other objects can already find this player by it when their
    // own start runs.
    object().set_tag(tags::interactive_sound);
    audio_player = object().get_component<AudioSource>();
}

// Looked up once and kept: a music object that gets its tag after this start is not noticed, and
// set_music_volume then does nothing.
void interactive_sound_player::on_start() { main_menu_music = engine().find_with_tag(tags::ingame_music); }

// Ends the waiting sequences, so neither a held line nor the next announcement sounds from a
// disabled player.
void interactive_sound_player::on_disable() { stop_all_sequences(); }

// Reads the static mirror that store_sound_value writes, not the stored entry, so a changed
// setting counts from the next cue. Exactly 0 means off.
bool interactive_sound_player::sound_on() const { return GameManager1::sound_volume > 0.f; }

// Does not look at the sound setting: a cue that must respect it has to ask sound_on before
// calling. The language is looked up on each call, so a change of language needs no reload here.
void interactive_sound_player::play(const Clip& clip, float volume_scale) {
    if (audio_player) audio_player->play_one_shot(in_players_language(clip), volume_scale);
}

// The upper bound is exclusive: with three clips and end 3 the index is 0, 1 or 2. The empty list
// is answered first because it has no valid index; the null clip then goes on to play.
interactive_sound_player::Clip interactive_sound_player::pick(const Clips& list, int end) {
    if (list.empty()) return nullptr;
    return list[size_t(engine().random().range(0, end))];
}

// Sets the source's volume directly and leaves the stored music setting as it is.
void interactive_sound_player::set_music_volume(float volume) {
    if (!main_menu_music) return;
    if (auto* music = main_menu_music->get_component<AudioSource>()) music->volume = volume;
}

void interactive_sound_player::play_open_fire() { generic_player(open_fire); }
void interactive_sound_player::play_youare_notforjob() { generic_player(you_not_forjob); }
void interactive_sound_player::play_youare_notgood() { generic_player(you_are_notgood); }
void interactive_sound_player::play_shoot_for_head() { generic_player(shoot_for_head); }
void interactive_sound_player::play_try_again() { generic_player(try_again); }
void interactive_sound_player::try_some_othertime() { generic_player(try_some_time); }

// current_clip stays set after its line has ended, so is_playing must also agree before a new line
// is made to wait. If a 2 s line is 1.5 s in when the next is asked for, the wait is still 2 s,
// and the second line starts 3.5 s after the first began.
void interactive_sound_player::generic_player(const Clip& sound_name) {
    if (!sound_on()) return;
    // A line over a line would be unintelligible: the second waits out the
    // whole of the first, counted from now.
    if (current_clip && audio_player && audio_player->is_playing() && !is_queued) {
        // While this is set the branch is not entered again, so a further request cannot overwrite
        // queued_clip before play_queued has used it.
        is_queued = true;
        queued_clip = sound_name;
        start_sequence("play_queued", play_queued(current_clip->length()));
        return;
    }
    current_clip = sound_name;
    play(sound_name, generic_vol);
}

// Finds the clip by name on each call, then follows the same waiting rule as the clip version.
void interactive_sound_player::generic_player(const std::string& sound_name) {
    generic_player(engine().assets().audio_clip(sound_name));
}

Sequence interactive_sound_player::play_queued(float time_to_wait) {
    co_await wait_seconds(time_to_wait);
    // Cleared once the wait is over, so the next request may be held in its turn.
    is_queued = false;
    // The held line becomes the current one, so a line that has to wait for it is timed by its
    // length and not by that of the line before.
    current_clip = queued_clip;
    play(queued_clip, generic_vol);
}

void interactive_sound_player::play_you_spotted() {
    if (sound_on()) play(pick(you_are_spotted), generic_vol);
}

void interactive_sound_player::play_wave_sound() {
    if (sound_on()) play(pick(wave_sounds), generic_vol);
}

void interactive_sound_player::play_golden_shot() {
    // A golden shot is dropped, not held, when the source is already playing something.
    if (!sound_on() || (audio_player && audio_player->is_playing())) return;
    play(pick(golden_bullet), generic_vol);
}

void interactive_sound_player::keyboard_sound_play() {
    // The last key of the list is never picked.
    if (sound_on()) play(pick(keyboard_sound, int(keyboard_sound.size()) - 1), 1.f);
}

// From here down to play_enemy_hit_sound each cue is a single clip at full scale, started without
// asking whether the source is busy and without touching current_clip, so voice lines are never
// timed by it.
void interactive_sound_player::play_looser() {
    if (sound_on()) play(looser, 1.f);
}

void interactive_sound_player::play_random_military_sound() {
    if (sound_on()) play(random_military_sound, 1.f);
}

void interactive_sound_player::play_request_air_support() {
    if (sound_on()) play(request_air_support, 1.f);
}

void interactive_sound_player::play_under_heavyfire() {
    if (sound_on()) play(under_heavy_fire, 1.f);
}

void interactive_sound_player::play_head_shot() {
    if (sound_on()) play(head_shot, 1.f);
}

void interactive_sound_player::barrel_shot_sound() {
    if (sound_on()) play(barrel_blast, 1.f);
}

void interactive_sound_player::building_blast_sound() {
    if (sound_on()) play(building_blast, 1.f);
}

void interactive_sound_player::wood_hit_sound() {
    if (sound_on()) play(wood_hit, 1.f);
}

void interactive_sound_player::enemy_death_sound() {
    if (sound_on()) play(enemy_dead_sound, 1.f);
}

void interactive_sound_player::play_blast_shot() {
    if (sound_on()) play(player_blast_hit, 1.f);
}

void interactive_sound_player::play_enemy_hit_sound() {
    if (sound_on()) play(enemy_hit_sound, 1.f);
}

void interactive_sound_player::play_fire_sound() {
    if (!sound_on()) return;
    // Drawn anew for each shot so that repeated fire does not sound uniform; the scale stays at
    // about half or less.
    const float volume = engine().random().range(0.01f, 0.5f);
    // Every other shot is heard: automatic fire would drown everything else.
    if (temp == 0) {
        // The silent half of the pair: starting from 0, shots 1 and 3 only flip the flag, and
        // shots 2 and 4 are heard.
        temp = 1;
    } else if (temp == 1) {
        play(fire_sound, volume);
        temp = 0;
    }
}

void interactive_sound_player::player_hit() {
    if (!sound_on()) return;
    // Counts every hit that arrives with sound on, heard or not, since the count is what closes
    // the window.
    ++counter;
    if (!agin) {
        play(player_bullet_hit, 1.f);
        agin = true;
    }
    // Six calls make a window and only its first is heard: hit 1 plays, hits 2 to 6 are silent,
    // the sixth resets both fields, and hit 7 plays again.
    if (counter == 6) {
        agin = false;
        counter = 0;
    }
}

void interactive_sound_player::play_PickUpItem_Sound() { play(pickupItem, 1.f); }
void interactive_sound_player::OnBossCaught() { play(Bossaught, 1.f); }
void interactive_sound_player::ObjectiveCompleteSound() { play(ObjectiveComplete, 1.f); }

void interactive_sound_player::start_random_sounds() {
    // Nothing in this class clears the flag, so repeated requests do not start a second loop
    // beside the first.
    if (Iamstarted) return;
    Iamstarted = true;
    start_sequence("play_random_sounds", play_random_sounds());
}

// Waits before it announces, so the first announcement comes 3 s after start_random_sounds.
Sequence interactive_sound_player::play_random_sounds() {
    co_await wait_seconds(3.f);
    play_mans_left();
}

void interactive_sound_player::play_mans_left() {
    if (!sound_on()) return;
    // The search is made anew on each round, so the loop ends at the first round that finds no
    // enemy soldier.
    if (!engine().find_with_tag(tags::enemy_soldier)) {
        stop_all_sequences();
        return;
    }
    play(pick(mans_left), 1.f);
    // This restart is what keeps the announcement repeating: play_random_sounds waits once and
    // calls back here, so returning before this line ends the loop.
    start_sequence("play_random_sounds", play_random_sounds());
}

void interactive_sound_player::play_mission_accomplished() {
    // Only silences the music, which keeps its place; play_music_again is the counterpart that
    // raises the volume.
    if (sound_on()) set_music_volume(0.f);
}

void interactive_sound_player::play_music_again(const Clip& audio) {
    start_sequence("play_music_again", music_back_after(audio));
}

void interactive_sound_player::play_music_again(const std::string& audio) {
    play_music_again(engine().assets().audio_clip(audio));
}

// The clip is taken by value so that the coroutine holds its own share of it; a reference could
// outlive the temporary passed by the version that takes a name.
Sequence interactive_sound_player::music_back_after(Clip audio) {
    // With no clip the wait is 0 s, so a name that finds nothing still gives the music back.
    co_await wait_seconds(audio ? audio->length() : 0.f);
    set_music_volume(1.f);
}

}  // namespace velkaro
