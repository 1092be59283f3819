// Loudness settings, and the old names of the menu choices the selection
// holds, shared by every scene of a run.
#pragma once
#include <string>

#include "state/selection.hpp"

namespace velkaro {

struct GameManager1 {
    static inline float sound_volume = 0.f;  // effects, 0 to 1; 0 or less is sound off
    static inline float music_volume = 0.f;  // 0 to 1
    // The old names of the selection's menu choices (state/selection.hpp):
    // the main menu opens on the level selection; the game the garage's
    // upgrade page goes back to.
    static inline bool& make_character_selection = Selection::menu_opens_on_levels_;
    static inline std::string& garage_return_scene = Selection::garage_return_;
};

}  // namespace velkaro
