// The dual-purpose rate / more-games button: "RATE US" opening the rating
// page until the player has said they do not like the game, "MORE GAMES"
// opening the more-games page after that. The click decides again at the
// moment of the click.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class rate_us_check final : public Component {
public:
    // The run's language manager's lookup, installed by the program; none leaves the English text.
    static std::function<std::string(const std::string&)> translate;

    Ref<TextLabel> text;  // the first text among the button's children
    Ref<Image> icon;      // optional
    std::shared_ptr<Picture> rate_us_sprite;
    std::shared_ptr<Picture> more_games_sprite;

    void on_start() override;
    void on_enable() override;

    // Also called by the results screen when the player answers no.
    void Do_Rate_Us_Things();

    static void describe(Description<rate_us_check>& d);
};

}  // namespace velkaro
