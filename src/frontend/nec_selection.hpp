// The not-enough-coins panel (tag "nec"): shown instead of a purchase the
// player cannot pay for; OK simply hides it again.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class nec_selection final : public Component {
public:
    Ref<GameObject> prev_panel;  // the panel that opened this one; kept, never shown again

    void set_prev_panel(GameObject* setter_obj);
    void ok_pressed();
    void show_val();

    static void describe(Description<nec_selection>& d);
};

}  // namespace velkaro
