/*
 * Compares the player's lap with the race length each frame and shows either the running lap or
 * the finish. While the player races, computer cars that complete the last lap are counted into
 * positionfinished; the player's own finish adds one more and freezes the count, and the result
 * then goes out once. The list of computer cars is copied at start, so later changes to the
 * storage are not seen.
 */
#include "racing/lap_script.hpp"

#include <string>

#include "hud/in_game_gui.hpp"
#include "platform/engine.hpp"
#include "presentation/language_changer_manager.hpp"
#include "racing/computer_car_script.hpp"
#include "racing/player_pos_gui.hpp"
#include "racing/storage.hpp"
#include "state/messages.hpp"

namespace velkaro {

VELKARO_COMPONENT(lap_script);

void lap_script::describe(Description<lap_script>& d) {
    using L = lap_script;
    d.field("PlayerCar", &L::PlayerCar)
        .field("ComputerCars", &L::ComputerCars)
        .field("lapDisplay", &L::lapDisplay)
        .field("numberOfLaps", &L::numberOfLaps)
        .field("initialFontSize", &L::initialFontSize)
        .field("finishedFontSize", &L::finishedFontSize)
        .field("positionfinished", &L::positionfinished)
        .field("hasfinished", &L::hasfinished)
        .field("useListener", &L::useListener)
        .field("ListenerObject", &L::ListenerObject)
        .field("hasSentListenerInfo", &L::hasSentListenerInfo);
}

void lap_script::on_start() {
    GameObject* holder = engine().find("Storage");
    if (auto* cars = holder ? holder->get_component<storage>() : nullptr) ComputerCars = cars->allcomputercars;
    if (lapDisplay) initialFontSize = lapDisplay->font_size;
}

void lap_script::on_update() {
    const player_pos_gui* player = PlayerCar.get();
    if (!player) return;
    const int lap = player->currentlap;
    // Tested before the computer cars are counted, so one that finishes in the same frame ranks
    // behind the player.
    if (lap > numberOfLaps) {
        // With two computer cars home the count goes from 3 to 4, and the player's place, counted
        // from 1, is that minus one.
        if (!hasfinished) ++positionfinished;
        if (lapDisplay) {
            // The label is written every frame, so it is translated here.
            lapDisplay->text = translated("Finished");
            lapDisplay->font_size = finishedFontSize;
        }
        hasfinished = true;
        send_result_once();
        return;
    }
    if (lapDisplay) {
        lapDisplay->text = InGameGUI::lap_text(lap, numberOfLaps);
        lapDisplay->font_size = initialFontSize;
    }
    // The finish holds even if the player's lap drops back into the race.
    if (hasfinished) {
        send_result_once();
        return;
    }
    count_computer_finishes();
}

void lap_script::count_computer_finishes() {
    for (const Ref<Computer_Car_Script>& car : ComputerCars) {
        Computer_Car_Script* c = car.get();
        // Laps start at 1, so in a race of 3 a car is home on reaching lap 4.
        if (!c || c->hasbeenaddedtofinishingposition || c->currentlap <= numberOfLaps) continue;
        c->hasbeenaddedtofinishingposition = true;
        ++positionfinished;
    }
}

// Marked as sent even without a listener: nothing is retried.
void lap_script::send_result_once() {
    // While useListener is off nothing is marked as sent, so turning it on after the finish still
    // sends the result.
    if (!useListener || hasSentListenerInfo) return;
    if (GameObject* listener = ListenerObject.get())
        engine().broadcast_message(*listener, messages::race_finished, positionfinished);
    hasSentListenerInfo = true;
}

}  // namespace velkaro
