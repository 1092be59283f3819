// The full-screen fade of the gameplay scene (tag "fade_manager"). Darkening
// takes 0.5 s and then holds dark; clearing always takes 4 s from dark.
// Both run on the game clock, so a pause halts them; only the instant-dark
// reveal that opens a scene clears on real time while the clock stands.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class FadeManager final : public Component {
public:
    Ref<Image> fadeImage;
    float speed = 0.5f;       // alpha per second of the current fade
    bool is_changed = false;  // an instant-dark-then-clear is running
    bool is_fade_out = false;
    bool is_fade_in = false;
    Color color{0, 0, 0, 0};

    void on_start() override;
    void on_update() override;

    void FadeIn();
    void FadeOut();
    void Fade_In_Out();

    static void describe(Description<FadeManager>& d);

private:
    void darken_step(Image& overlay);
    void clear_step(Image& overlay);
};

}  // namespace velkaro
