// The settings panel's sliders, each bound to one stored setting: shown, a
// slider reads its entry (0.5 when absent) and the static mirror follows;
// moved, it stores its value clamped to the setting's range.
#pragma once
#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class SettingSlider : public Component {
public:
    Ref<Slider> sen_slider;

    void on_enable() override { set_value(); }
    void on_start() override { set_value(); }
    void set_value();
    void on_slider_change();

protected:
    struct Setting {
        const char* entry;
        float low;
        float high;
        float* mirror;  // null: the setting has none
    };
    virtual Setting setting() const = 0;

    template <class Self>
    static void describe_slider(Description<Self>& d) {
        using Action = void (Self::*)();
        d.field("sen_slider", static_cast<Ref<Slider> Self::*>(&SettingSlider::sen_slider));
        d.operation("set_value", static_cast<Action>(&SettingSlider::set_value))
            .operation("on_slider_change", static_cast<Action>(&SettingSlider::on_slider_change))
            .operation("show_stored_loudness", static_cast<Action>(&SettingSlider::set_value));
    }
};

// Steering sensitivity, 0.1 to 1.
class sensitivity_value final : public SettingSlider {
public:
    static void describe(Description<sensitivity_value>& d) { describe_slider(d); }

protected:
    Setting setting() const override;
};

class music_senstivity_value final : public SettingSlider {
public:
    static void describe(Description<music_senstivity_value>& d) { describe_slider(d); }

protected:
    Setting setting() const override;
};

class sound_senstivity_value final : public SettingSlider {
public:
    static void describe(Description<sound_senstivity_value>& d) { describe_slider(d); }

protected:
    Setting setting() const override;
};

// The same as music_senstivity_value; scenes use either.
class music_value final : public SettingSlider {
public:
    static void describe(Description<music_value>& d) { describe_slider(d); }

protected:
    Setting setting() const override;
};

// The same as sound_senstivity_value; scenes use either.
class sound_value final : public SettingSlider {
public:
    static void describe(Description<sound_value>& d) { describe_slider(d); }

protected:
    Setting setting() const override;
};

}  // namespace velkaro
