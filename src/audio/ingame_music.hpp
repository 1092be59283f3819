// The music of the gameplay scene (on the object tagged "ingame_music"): the
// audio source's own clip from the start, switched once to a second track
// after a won game.
#pragma once
#include <memory>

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

    void on_start() override;
    // Received as "change_music"; a number sent along is ignored.
    void change_music();

    static void describe(Description<ingame_music>& d) {
        d.field("clip1", &ingame_music::clip1)
            .field("clip2", &ingame_music::clip2)
            .field("flag_alarm", &ingame_music::flag_alarm);
        d.operation("change_music", &ingame_music::change_music);
    }
};

}  // namespace velkaro
