// Loudness settings and the main menu's arrival flag, shared by every scene
// of a run.
#pragma once
#include <string>

namespace velkaro {

struct GameManager1 {
    static inline float sound_volume = 0.f;  // effects, 0 to 1; 0 or less is sound off
    static inline float music_volume = 0.f;  // 0 to 1
    // Set by the in-game "next" and "upgrade" buttons: the main menu opens on
    // the level selection. Stays set for the rest of the run.
    static inline bool make_character_selection = false;
    // Set by the in-game upgrade buttons to the scene they leave: the main
    // menu opens on the garage's upgrade page, whose start returns there.
    static inline std::string garage_return_scene;
};

}  // namespace velkaro
