/*
 * Collects the end of a game from several callers and sends it out as one message. A caller sets
 * is_game_status and then calls call_game_end, or uses player_dead, player_won or
 * game_lost_called, which do both. The flag game_end_called blocks repeats until Begin_Next_Game
 * clears it.
 */
#include "scene/game_manager.hpp"

#include "platform/engine.hpp"
#include "state/messages.hpp"
#include "state/statics.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(GameManager);
VELKARO_STATIC(GameManager, sound_volume);
VELKARO_STATIC(GameManager, music_volume);
VELKARO_STATIC(GameManager, weapon_upgrade_no);
VELKARO_STATIC(GameManager, car_control_type);
VELKARO_STATIC(GameManager, humvee_destroyed);
VELKARO_STATIC(GameManager, heli_destroyed);
VELKARO_STATIC(GameManager, soldier_killed);
VELKARO_STATIC(GameManager, waves_completed);

void GameManager::describe(Description<GameManager>& d) {
    using G = GameManager;
    d.field("is_game_end", &G::is_game_end)
        .field("game_end_called", &G::game_end_called)
        .field("is_game_status", &G::is_game_status);
    d.operation("call_game_end", &G::call_game_end)
        .operation("send_msg_for_game_end", &G::send_msg_for_game_end)
        .operation("player_dead", &G::player_dead)
        .operation("player_won", &G::player_won)
        .operation("game_lost_called", &G::game_lost_called)
        .operation("is_game_ended", &G::is_game_ended)
        .operation("Begin_Next_Game", &G::Begin_Next_Game);
}

void GameManager::on_start() {
    // These counters are static and outlive the scene, so each start has to clear them.
    humvee_destroyed = 0;
    heli_destroyed = 0;
    soldier_killed = 0;
    waves_completed = false;
    is_game_end = false;
}

void GameManager::call_game_end() {
    if (game_end_called) return;
    // Set before the message goes out, so a receiver that calls back in here is turned away
    // instead of looping.
    game_end_called = true;
    send_msg_for_game_end();
    // The end-of-game cue plays whatever the outcome.
    send_message(find_with_tag(tags::interactive_sound), messages::play_mission_accomplished);
}

void GameManager::Begin_Next_Game() {
    is_game_end = false;
    game_end_called = false;
    // The outcome is cleared as well, so a win does not carry over into the next game.
    is_game_status = false;
}

// Goes to this component's own object and carries the outcome as it stands now, without checking
// game_end_called.
void GameManager::send_msg_for_game_end() { engine().send_message(object(), messages::game_is_ended, is_game_status); }

void GameManager::player_dead() {
    is_game_status = false;
    call_game_end();
}

void GameManager::player_won() {
    is_game_status = true;
    call_game_end();
}

void GameManager::game_lost_called() {
    is_game_status = false;
    call_game_end();
}

}  // namespace velkaro
