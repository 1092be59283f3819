// The countdown of a taxi mission: an allowance fixed when the scene starts,
// the remaining time once a passenger is on board, a tick to the interface
// at every whole second, and extra time on request. It ends nothing: the
// player sees the elapsed time of the HUD instead.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class InGameGUI;

class time_controller final : public Component {
public:
    float total_time = 90.f;  // the allowance before start, then the remaining time
    float init_time = 0.f;
    float end_time = 0.f;
    float time_change_at = 0.f;  // remaining time at which the next tick is due
    Ref<InGameGUI> gui_script;

    void on_start() override;
    void on_update() override;

    void add_time(float time_to_add);
    void time_finished() {}

    static void describe(Description<time_controller>& d);

private:
    void notify_interface();
};

}  // namespace velkaro
