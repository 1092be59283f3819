// The two faces of a music or sound toggle ("MUSIC ON" / "MUSIC OFF"): the
// one shown always follows the stored setting, whichever screen or slider
// changed it last.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class loudness_faces final : public Component {
public:
    bool isMusic = true;  // false: the sound effects' setting
    Ref<GameObject> on_face;
    Ref<GameObject> off_face;

    void on_enable() override { show_stored_loudness(); }
    // Shows "on" while the stored setting is above silence.
    void show_stored_loudness();

    static void describe(Description<loudness_faces>& d);
};

}  // namespace velkaro
