// A short slow-motion moment (a photo finish, a crash): the game runs at 0.3
// until a timer, raised by game time times `speed`, passes
// `bulletTimeAllowed`; with speed 5 that is about 0.67 s of real time. A
// request while paused only sets the time scale back to 1.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class SlowMotion final : public Component {
public:
    static inline bool is_slowmo = false;             // asked for, taken up next frame
    static inline bool is_slowmo_in_process = false;  // running now
    float currentBulletTimer = 0.f;
    float bulletTimeAllowed = 1.f;
    float speed = 5.f;

    void on_start() override;
    void on_update() override;
    void StartSlowMo(float N_speed);

    static void describe(Description<SlowMotion>& d);
};

}  // namespace velkaro
