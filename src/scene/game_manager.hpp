// The game-end arbiter on the interface object (tag "ingamegui"): whoever
// ends the game sets the outcome and asks here; the outcome is reported
// once per scene, later requests are ignored. Its level_no is the chosen
// level's old name (state/selection.hpp).
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"
#include "state/selection.hpp"

namespace velkaro {

class GameManager final : public Component {
public:
    bool is_game_end = false;
    bool game_end_called = false;
    bool is_game_status = false;  // outcome to report: true = won

    static inline float sound_volume = 0.f;
    static inline float music_volume = 0.f;
    static inline int weapon_upgrade_no = 0;
    static inline int& level_no = Selection::level_;  // the selection's level, by its old name
    static inline int car_control_type = 0;
    static inline int humvee_destroyed = 0;
    static inline int heli_destroyed = 0;
    static inline int soldier_killed = 0;
    static inline bool waves_completed = false;

    void on_start() override;

    void call_game_end();
    void send_msg_for_game_end();
    void player_dead();
    void player_won();
    void game_lost_called();
    bool is_game_ended() { return game_end_called; }
    // A scene that plays game after game (the city's races and fares) opens
    // the arbitration again for the next one.
    void Begin_Next_Game();

    static void describe(Description<GameManager>& d);
};

}  // namespace velkaro
