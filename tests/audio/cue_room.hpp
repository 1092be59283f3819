// The cue room scene, started: the cue player (found by its own tag), the
// music, the main camera's click and the car-sound registry.
#pragma once
#include <string>
#include <vector>

#include "audio/interactive_sound_player.hpp"
#include "sound_fixture.hpp"

namespace velkaro::test {

class CueRoomTest : public SoundTest {
protected:
    CueRoomTest() {
        load("cue_room");
        run_frames(1);
        played.take();  // the music starting
    }

    GameObject& cues() {
        GameObject* o = engine.find_with_tag("interactive_sound");
        if (!o) throw std::runtime_error("the cue player has not tagged itself");
        return *o;
    }
    interactive_sound_player& player() { return component<interactive_sound_player>("Cues"); }
    AudioSource& cue_source() { return component<AudioSource>("Cues"); }
    AudioSource& music() { return component<AudioSource>("Music"); }
    void cue(const std::string& operation, const Value& argument = {}) {
        engine.send_message(cues(), operation, argument);
    }

    // Runs frames for `seconds` and gives the plays that started meanwhile.
    std::vector<PlayLog::Play> plays_during(float seconds) {
        run_seconds(seconds);
        return played.take();
    }
    // Runs frames until `clip` starts, for at most `limit` seconds: its start
    // time, or -1 when it did not start.
    double run_until_started(const std::string& clip, float limit) {
        for (int frame = 0; frame < int(limit * 60.f); ++frame) {
            run_frames(1);
            for (auto& p : played.take())
                if (p.clip == clip) return p.time;
        }
        return -1.0;
    }
};

}  // namespace velkaro::test
