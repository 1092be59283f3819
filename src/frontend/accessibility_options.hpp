// The settings' text size, reduced motion, captions and high-contrast HUD:
// the slider and the switches show what is set when the panel opens, and
// each change applies at once and is stored.
#pragma once

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class accessibility_options final : public Component {
public:
    Ref<GameObject> text_size_slider;  // in percent, 80 to 150
    Ref<GameObject> text_size_value;   // a label: the size in percent
    Ref<GameObject> reduced_motion_toggle;
    Ref<GameObject> captions_toggle;
    Ref<GameObject> high_contrast_toggle;

    void set_text_size(float percent);
    void set_reduced_motion(bool on);
    void set_captions(bool on);
    void set_high_contrast(bool on);

    void on_enable() override;

    static void describe(Description<accessibility_options>& d);

private:
    void store();
    void show_size();
};

}  // namespace velkaro
