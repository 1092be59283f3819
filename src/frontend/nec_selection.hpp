// The not-enough-coins panel (tag "nec"): shown instead of a purchase the
// player cannot pay for, and by the coins' "+" as the way to earn more. It
// offers the ways to earn (a rewarded video, races); OK hides it again and
// brings back the panel it was opened over.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class nec_selection final : public Component {
public:
    Ref<GameObject> prev_panel;   // the panel that opened this one; shown again by OK when it was put away
    Ref<GameObject> short_title;  // "NOT ENOUGH COINS": a purchase fell short
    Ref<GameObject> earn_title;   // "GET MORE COINS": the player asked for coins
    // The rewarded-video offer: shown only while the ad service has a video
    // to play, on every platform (the offer itself checks on phones only).
    Ref<GameObject> video_offer;

    void on_enable() override;

    void set_prev_panel(GameObject* setter_obj);
    // Opened by the coins' "+": nothing fell short, the player wants coins.
    void open_to_earn();
    void ok_pressed();
    void show_val();

    static void describe(Description<nec_selection>& d);
};

}  // namespace velkaro
