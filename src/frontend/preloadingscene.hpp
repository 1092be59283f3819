// The boot controller, first of the game's scenes: it writes the first-run
// defaults, loads the main menu in the background without showing it, asks
// once for the advertising consent, starts the ad service, and then shows the
// preloading bar (`fake_loading`), which releases the main menu when its time
// has run. A development build starts rich (999999 coins, or 20) with the
// country rule off and the release-date gate open.
#pragma once
#include <memory>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AdService;
class BackgroundLoad;

class preloadingscene final : public Component {
public:
    static bool ignore_country;  // the run's country override: no country rule applies
    bool can_ignour_country = false;
    bool doNotIncreaseCoins = false;                 // development build: 20 coins, not 999999
    bool doNotAlterDateChecker = false;              // development build: leave the release date alone
    Ref<GameObject> loading_panel;                   // the preloading bar, shown once consent is settled
    Ref<GameObject> dialog;                          // the consent question
    Ref<GameObject> date_checker;                    // holds the release-date gate ("read_date")
    std::shared_ptr<BackgroundLoad> asyncOperation;  // the main menu, held back
    int default_coins = 10;

    void on_create() override;
    void on_start() override;

    void yes_consent(bool temp);
    void consent_taken();
    void start_loading();
    void now_start();
    void set_player_prefs();

    static void describe(Description<preloadingscene>& d);

private:
    AdService* ads();
    bool told_no_ads_ = false;
};

}  // namespace velkaro
