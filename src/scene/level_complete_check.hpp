// Hides its object until more than `after_which_level_enable_it` levels
// are unlocked.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_complete_check final : public Component {
public:
    int after_which_level_enable_it = 5;

    void on_enable() override { hide_while_locked(); }
    void on_start() override { hide_while_locked(); }

    static void describe(Description<level_complete_check>& d) {
        d.field("after_which_level_enable_it", &level_complete_check::after_which_level_enable_it);
    }

private:
    void hide_while_locked();
};

}  // namespace velkaro
