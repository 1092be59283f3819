// The more-games panel: each time it opens it shows the next of our games,
// in turn across every panel of the run; an instance that starts begins the
// turn again from the first game.
#pragma once
#include "ads/house_ads.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class more_games final : public Component {
public:
    static int counter;  // the next game to show, shared by every instance

    ObjectList games_panels;

    void on_enable() override;
    void on_start() override;

    void disbable_all_games_panels();

    static void describe(Description<more_games>& d) {
        d.field("games_panels", &more_games::games_panels);
        d.operation("disbable_all_games_panels", &more_games::disbable_all_games_panels);
    }
};

}  // namespace velkaro
