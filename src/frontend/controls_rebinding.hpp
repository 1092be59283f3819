// The controls screen's bindings: a row for every driving action with its
// key and its pad button. Pressing one waits for the new key (or button);
// the one pressed takes the action, and an action that had it takes the old
// one, which the status line says. Reset puts the defaults back. Every
// change is stored at once. The tilt scheme is offered only on a device
// with a tilt sensor (a phone).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/control_bindings.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class controls_rebinding final : public Component {
public:
    // The label of each action's key and pad button, in the order of drive_actions.
    std::vector<Ref<GameObject>> key_labels;
    std::vector<Ref<GameObject>> pad_labels;
    Ref<GameObject> status;                // a label: what the screen waits for, or what changed
    Ref<GameObject> tilt_scheme;           // hidden where nothing can sense a tilt
    std::vector<Ref<GameObject>> schemes;  // spread evenly over the row that shows

    // Waits for a new key (or pad button) for the action of that number.
    void listen_key(int action);
    void listen_pad(int action);
    void reset();

    void on_enable() override;
    void on_disable() override;
    void on_update() override;

    static void describe(Description<controls_rebinding>& d);

private:
    enum class Waiting { nothing, key, pad };
    void wait(Waiting what, int action);
    void take(const std::string& name);
    void show_bindings();
    void say(const std::string& text);
    void offer_schemes();

    Waiting waiting_ = Waiting::nothing;
    int action_ = 0;
    bool stop_listening_ = false;  // the frame after a key was taken
};

}  // namespace velkaro
