// The music of a scene (on the object tagged "ingame_music"): the audio
// source's own clip from the start, the track of the race's environment once
// the game starter has chosen it, and a sting after a won or a lost game,
// each switch a short crossfade.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class ingame_music final : public Component {
public:
    static inline bool is_alarm = false;  // some music object has switched; kept across scenes
    std::shared_ptr<AudioClip> clip1;     // unused: the first track is the source's own clip
    std::shared_ptr<AudioClip> clip2;     // the track after a won game
    bool flag_alarm = false;              // this object has switched
    // The track of each environment, by environment number (0 unused); an
    // environment with none keeps the source's own clip.
    std::vector<std::shared_ptr<AudioClip>> environment_clips;
    std::shared_ptr<AudioClip> lose_clip;  // the sting after a lost game
    float crossfade_seconds = 1.5f;

    void on_create() override;
    void on_start() override;
    // Received as "change_music"; a number sent along is ignored.
    void change_music();
    // Received as "lose_music": the lost game's sting, once per music object.
    void lose_music();
    // Received as "play_environment" with the environment's number.
    void play_environment(int number);

    static void describe(Description<ingame_music>& d) {
        d.field("clip1", &ingame_music::clip1)
            .field("clip2", &ingame_music::clip2)
            .field("flag_alarm", &ingame_music::flag_alarm)
            .field("environment_clips", &ingame_music::environment_clips)
            .field("lose_clip", &ingame_music::lose_clip)
            .field("crossfade_seconds", &ingame_music::crossfade_seconds);
        d.operation("change_music", &ingame_music::change_music)
            .operation("lose_music", &ingame_music::lose_music)
            .operation("play_environment", &ingame_music::play_environment);
    }
};

}  // namespace velkaro
