// The rate-us popup: open while `is_rate_us` is true; its buttons (bound in
// the scene) open the rating page, close it, or quit from the main menu's
// way out.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class rate_us_panel final : public Component {
public:
    static bool is_rate_us;

    void on_enable() override;

    void rate_us_pressed();
    void rate_us_ingame_pressed();
    void close_ingame_pressed();
    void close_main_menu_pressed();

    static void describe(Description<rate_us_panel>& d) {
        using R = rate_us_panel;
        d.operation("rate_us_pressed", &R::rate_us_pressed)
            .operation("rate_us_ingame_pressed", &R::rate_us_ingame_pressed)
            .operation("close_ingame_pressed", &R::close_ingame_pressed)
            .operation("close_main_menu_pressed", &R::close_main_menu_pressed);
    }
};

}  // namespace velkaro
