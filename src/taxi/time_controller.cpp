#include "taxi/time_controller.hpp"

#include "hud/in_game_gui.hpp"
#include "platform/engine.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"
#include "taxi/taxi_manager.hpp"

namespace velkaro {

VELKARO_COMPONENT(time_controller);

void time_controller::describe(Description<time_controller>& d) {
    using T = time_controller;
    d.field("total_time", &T::total_time)
        .field("init_time", &T::init_time)
        .field("end_time", &T::end_time)
        .field("time_change_at", &T::time_change_at)
        .field("gui_script", &T::gui_script);
    d.operation("add_time", &T::add_time).operation("time_finished", &T::time_finished);
}

namespace {
float game_clock() { return float(engine().time().time); }
}  // namespace

void time_controller::on_start() {
    init_time = game_clock();
    if (GameObject* gui = find_with_tag(tags::ingamegui)) gui_script = gui->get_component<InGameGUI>();
    time_change_at = total_time - 1.f;
    end_time = init_time + total_time;
}

void time_controller::on_update() {
    if (!Taxi_Manager::psngr_picked) return;
    total_time = end_time - game_clock();
    // One tick a frame at most: after a long frame the ticks catch up frame by frame.
    if (total_time <= time_change_at) {
        notify_interface();
        time_change_at -= 1.f;
    }
}

void time_controller::add_time(float time_to_add) {
    end_time += time_to_add;
    total_time = end_time - game_clock();
    notify_interface();
    time_change_at = total_time - 1.f;
}

// By message, so that whatever else sits on the interface object hears the tick too.
void time_controller::notify_interface() {
    if (gui_script) send_message(&gui_script->object(), messages::update_time_gui);
}

}  // namespace velkaro
