/*
 * Lets the player give a driving action another key or pad button. A listen call has wait note the
 * action and turn listening on, on_update looks through each frame's presses, and take binds the
 * first that fits, saves and reports it. waiting_ tells whether a press is awaited and of which
 * kind, while stop_listening_ puts off the end of listening until the following update.
 */
#include "frontend/controls_rebinding.hpp"

#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/store/prefs.hpp"
#include "platform/store/stored_bindings.hpp"
#include "platform/ui.hpp"
#include "presentation/language_changer_manager.hpp"

namespace velkaro {
namespace {

TextLabel* label_of(const Ref<GameObject>& holder) {
    return holder ? holder->get_component_in_children<TextLabel>() : nullptr;
}

void set_text(const Ref<GameObject>& holder, const std::string& text) {
    if (TextLabel* label = label_of(holder)) label->text = text;
}

bool can_sense_tilt(const Application& app) { return app.platform() != Application::Platform::Desktop; }

}  // namespace

void controls_rebinding::describe(Description<controls_rebinding>& d) {
    d.field("key_labels", &controls_rebinding::key_labels)
        .field("pad_labels", &controls_rebinding::pad_labels)
        .field("status", &controls_rebinding::status)
        .field("tilt_scheme", &controls_rebinding::tilt_scheme)
        .field("schemes", &controls_rebinding::schemes);
    d.operation("listen_key", &controls_rebinding::listen_key)
        .operation("listen_pad", &controls_rebinding::listen_pad)
        .operation("reset", &controls_rebinding::reset);
}

void controls_rebinding::on_enable() {
    waiting_ = Waiting::nothing;
    offer_schemes();
    show_bindings();
    say("");
}

// Closing the panel in the middle of a wait must end the listening too, as on_update is what would
// otherwise do it.
void controls_rebinding::on_disable() {
    waiting_ = Waiting::nothing;
    control_bindings().set_listening(false);
}

void controls_rebinding::offer_schemes() {
    // Set before the row is gathered, because the loop below counts only schemes that are active.
    // Three then stand at 0.3, 0.5 and 0.7, two at 0.4 and 0.6.
    if (tilt_scheme) tilt_scheme->set_active(can_sense_tilt(engine().app()));
    std::vector<UiRect*> shown;
    for (const Ref<GameObject>& scheme : schemes)
        if (scheme && scheme->active_self())
            if (auto* rect = scheme->get_component<UiRect>()) shown.push_back(rect);
    // The schemes on offer share the row evenly, with no gap where tilt was.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchor.x = 0.5f + (float(i) - float(shown.size() - 1) / 2.f) * 0.2f;
}

void controls_rebinding::listen_key(int action) { wait(Waiting::key, action); }
void controls_rebinding::listen_pad(int action) { wait(Waiting::pad, action); }

void controls_rebinding::wait(Waiting what, int action) {
    if (action < 0 || action >= int(drive_actions.size())) return;
    waiting_ = what;
    action_ = action;
    // Drops an ending still pending from the last press taken, since this wait needs the listening
    // on.
    stop_listening_ = false;
    control_bindings().set_listening(true);
    // Puts back the caption of a button left at "..." by an earlier wait before this one is
    // marked.
    show_bindings();
    const Ref<GameObject>& button = (what == Waiting::key ? key_labels : pad_labels)[size_t(action)];
    set_text(button, "...");
    say(translated(what == Waiting::key ? "PRESS A KEY FOR" : "PRESS A PAD BUTTON FOR") + " " +
        translated(drive_actions[size_t(action)].label) + "  ·  " + translated("ESCAPE OR B: BACK"));
}

void controls_rebinding::reset() {
    control_bindings().reset();
    save_bindings(prefs(), control_bindings());
    waiting_ = Waiting::nothing;
    control_bindings().set_listening(false);
    show_bindings();
    say(translated("DEFAULT CONTROLS BACK"));
}

void controls_rebinding::on_update() {
    if (stop_listening_) {
        // The key that was taken has had its frame: the focus may move again.
        stop_listening_ = false;
        if (waiting_ == Waiting::nothing) control_bindings().set_listening(false);
    }
    if (waiting_ == Waiting::nothing) return;
    const InputState& input = engine().input();
    if (waiting_ == Waiting::key) {
        // The first key that is not escape is taken; escape stays free for going back.
        for (const std::string& key : input.keys_down)
            if (key != "escape") return take(key);
    } else {
        // Names that begin with "stick " are passed over, so moving a stick is not taken for a
        // button press.
        for (const std::string& button : input.pad_down)
            if (button != "b" && button != "back" && button.rfind("stick ", 0) != 0) return take(button);
    }
}

void controls_rebinding::take(const std::string& name) {
    const DriveActionInfo& info = drive_actions[size_t(action_)];
    ControlBindings& bindings = control_bindings();
    const bool key = waiting_ == Waiting::key;
    // A reserved name binds nothing and leaves waiting_ as it is, so the next press is tried
    // instead.
    if (key ? is_reserved_key(name) : is_reserved_pad_button(name)) {
        say((key ? key_caption(name) : pad_caption(name)) + ": " + translated("KEPT FOR THE MENUS, TRY ANOTHER"));
        return;  // still waiting
    }
    // Holds the action that had this key before, if there was one. With one action on W and
    // another on S, giving S to the first moves W to the second.
    const std::optional<DriveAction> other =
        key ? bindings.bind_key(info.action, name) : bindings.bind_pad(info.action, name);
    save_bindings(prefs(), bindings);
    waiting_ = Waiting::nothing;
    stop_listening_ = true;
    show_bindings();
    // Captions are read from the bindings after the change, so the message names the new keys of
    // both actions.
    const auto caption = [&](DriveAction a) {
        return key ? key_caption(bindings.key(a)) : pad_caption(bindings.pad(a));
    };
    std::string told = translated(info.label) + ": " + caption(info.action);
    // The clash, resolved: the other action now has this one's old key.
    if (other)
        told += "  ·  " + translated("SWAPPED WITH") + " " + translated(info_of(*other).label) + ": " + caption(*other);
    say(told);
}

void controls_rebinding::show_bindings() {
    const ControlBindings& bindings = control_bindings();
    for (size_t i = 0; i < drive_actions.size(); ++i) {
        // The label lists may be shorter than the list of actions; those without a label are
        // passed over.
        if (i < key_labels.size()) set_text(key_labels[i], key_caption(bindings.key(drive_actions[i].action)));
        if (i < pad_labels.size()) set_text(pad_labels[i], pad_caption(bindings.pad(drive_actions[i].action)));
    }
}

void controls_rebinding::say(const std::string& text) { set_text(status, text); }

VELKARO_COMPONENT(controls_rebinding);

}  // namespace velkaro
