// Fetches the more-games catalogue on Android when the game starts and
// after every scene load. It lives for the whole run.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class remote_more_games_global final : public Component {
public:
    std::string account_name_is;  // the catalogue account (its prefix is the setting "remote_more_games_global_prefix")
    std::string serverUrl;
    std::string account_string;

    void on_create() override;
    void on_start() override;
    void on_destroy() override;

    void fetch_new_url();

    static void describe(Description<remote_more_games_global>& d);
};

}  // namespace velkaro
