/*
 * Runs the start countdown one step per call: PlaySFX switches the player's animation camera and
 * speaks the matching line, Start_Race messages the object named "game_starter", and destroy hides
 * the display. Nothing here keeps time or checks the order, so the caller must make the calls in
 * sequence.
 */
#include "racing/level_start_countdown.hpp"

#include "audio/spoken_language.hpp"
#include "platform/engine.hpp"
#include "scene/car_status.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Level_Start_Countdown);

void Level_Start_Countdown::describe(Description<Level_Start_Countdown>& d) {
    using L = Level_Start_Countdown;
    d.field("audio_player", &L::audio_player)
        .field("three", &L::three)
        .field("two", &L::two)
        .field("one", &L::one)
        .field("go_go", &L::go_go)
        .field("player_obj", &L::player_obj);
    d.operation("PlaySFX", &L::PlaySFX).operation("Start_Race", &L::Start_Race).operation("destroy", &L::destroy);
}

void Level_Start_Countdown::on_start() { audio_player = object().get_component<AudioSource>(); }

void Level_Start_Countdown::play(const std::shared_ptr<AudioClip>& line) {
    // Without a source or a clip the step is silent, but its camera change has already happened.
    if (audio_player && line) audio_player->play_one_shot(in_players_language(line));
}

void Level_Start_Countdown::PlaySFX(int num) {
    // Searched again at every step; if several cars carry the player flag the last one found is
    // used, and if none does the earlier player_obj stays.
    for (GameObject* car : engine().find_all_with_tag(tags::car))
        if (auto* status = car->get_component<CarStatus>(); status && status->_is_Player_Car) player_obj = car;
    CarStatus* player = player_obj ? player_obj->get_component<CarStatus>() : nullptr;
    // The number is the word spoken, not the step's place in the sequence: a count from three
    // calls 3, 2, 1 and then 4.
    switch (num) {
        case 1:
            if (player) player->Enable_Animation_Camera(1);
            play(one);
            break;
        case 2:
            if (player) player->Enable_Animation_Camera(2);
            play(two);
            break;
        case 3:
            if (player) player->Enable_Animation_Camera(3);
            play(three);
            break;
        case 4:
            if (player) player->off_Animation_Cam();
            play(go_go);
            break;
        default: break;
    }
}

void Level_Start_Countdown::Start_Race() { send_message(engine().find("game_starter"), messages::start_engine); }

void Level_Start_Countdown::destroy() {
    // The parent is deactivated, not deleted.
    if (GameObject* display = object().parent()) display->set_active(false);
}

}  // namespace velkaro
