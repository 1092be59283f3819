// A visibility guard on buttons and panels that wait for the release date
// or must stay away where the country rule applies: the object switches
// itself off when it starts and each time it is switched on.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class can_enable final : public Component {
public:
    bool is_language_changer_button = false;  // the release-date gate does not hide it
    bool can_show_without_date = false;       // the release-date gate does not hide it

    void on_start() override;
    void on_enable() override;

    static void describe(Description<can_enable>& d) {
        d.field("is_language_changer_button", &can_enable::is_language_changer_button)
            .field("can_show_without_date", &can_enable::can_show_without_date);
    }

private:
    void check();
};

}  // namespace velkaro
