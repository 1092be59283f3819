// Fetches the more-games catalogue on Android when the game starts, and
// again after a scene load once a fetch has failed. It lives for the whole
// run.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class remote_more_games final : public Component {
public:
    std::string account_name_is;  // the catalogue account (its prefix is the setting "remote_more_games_prefix")
    std::string serverUrl;        // the address last fetched
    std::string account_string;   // the selected prefix
    bool can_fetch_url = false;   // set after a failed fetch, never cleared
    bool once_in_life = true;     // no fetch has started yet

    void on_create() override;
    void on_start() override;
    void on_destroy() override;

    void fetch_new_url();

    static void describe(Description<remote_more_games>& d);
};

}  // namespace velkaro
