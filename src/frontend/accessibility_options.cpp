/*
 * Connects the option controls with the shared record that accessibility() returns. Enabling the
 * component copies the record into the controls; a change made there goes into the record first
 * and from there into the preferences.
 */
#include "frontend/accessibility_options.hpp"

#include <cmath>
#include <string>

#include "platform/accessibility.hpp"
#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "platform/store/stored_accessibility.hpp"
#include "platform/ui.hpp"

namespace velkaro {

void accessibility_options::describe(Description<accessibility_options>& d) {
    using A = accessibility_options;
    d.field("text_size_slider", &A::text_size_slider)
        .field("text_size_value", &A::text_size_value)
        .field("reduced_motion_toggle", &A::reduced_motion_toggle)
        .field("captions_toggle", &A::captions_toggle)
        .field("high_contrast_toggle", &A::high_contrast_toggle);
    d.operation("set_text_size", &A::set_text_size)
        .operation("set_reduced_motion", &A::set_reduced_motion)
        .operation("set_captions", &A::set_captions)
        .operation("set_high_contrast", &A::set_high_contrast);
}

// Each control is optional: a missing object or component is skipped and the others are still
// filled. The quiet setters are for showing a value that is already stored, as opposed to a change
// made by the player.
void accessibility_options::on_enable() {
    const Accessibility& a = accessibility();
    if (auto* slider = text_size_slider ? text_size_slider->get_component<Slider>() : nullptr)
        slider->set_value_quietly(float(a.text_percent));
    if (auto* toggle = reduced_motion_toggle ? reduced_motion_toggle->get_component<Toggle>() : nullptr)
        toggle->set_is_on_quietly(a.reduced_motion);
    if (auto* toggle = captions_toggle ? captions_toggle->get_component<Toggle>() : nullptr)
        toggle->set_is_on_quietly(a.captions);
    if (auto* toggle = high_contrast_toggle ? high_contrast_toggle->get_component<Toggle>() : nullptr)
        toggle->set_is_on_quietly(a.high_contrast);
    show_size();
}

void accessibility_options::set_text_size(float percent) {
    // NaN and infinity have no meaningful integer value for lround, so they are dropped and the
    // old size stays.
    if (!std::isfinite(percent)) return;
    // Rounds halves away from zero before limiting, so 112.5 becomes 113 and is then clamped.
    accessibility().text_percent = clamp_text_percent(int(std::lround(percent)));
    show_size();
    store();
}

void accessibility_options::set_reduced_motion(bool on) {
    accessibility().reduced_motion = on;
    store();
}

void accessibility_options::set_captions(bool on) {
    accessibility().captions = on;
    store();
}

void accessibility_options::set_high_contrast(bool on) {
    accessibility().high_contrast = on;
    store();
}

void accessibility_options::show_size() {
    // Reads the record and not the slider, so the label shows the size after rounding and
    // clamping.
    if (auto* label = text_size_value ? text_size_value->get_component<TextLabel>() : nullptr)
        label->text = std::to_string(accessibility().text_percent) + " %";
}

// Saves the whole record, whichever option changed, so the record must be updated before this is
// called.
void accessibility_options::store() { save_accessibility(prefs(), accessibility()); }

VELKARO_COMPONENT(accessibility_options);

}  // namespace velkaro
