// The registry of outside links: where rating sends the player, the
// more-games pages and the privacy page, for the Android or Amazon store the
// build is for, and the iOS store's pages on iOS. The addresses are settings
// of the build; the statics are read everywhere.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/field_codec.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

enum class StoreKind { android = 0, amazon = 1 };

class links final : public Component {
public:
    static std::string rate_us_link;
    static std::string more_games_link;
    static std::string more_games_link1;  // the remote catalogue may replace it
    static std::string privacy_link;
    static std::string fb_link;  // no operation opens it

    StoreKind plate_form = StoreKind::android;
    std::string android_app_link;
    std::string android_more_games;
    std::string ios_rate_app;  // numeric app id; empty: the setting
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string amazon_more_games;

    void on_create() override;
    void on_start() override;

    static void describe(Description<links>& d);

private:
    void write_links(bool at_creation);
};

// Hands one of the links to the device (the store or the browser).
void open_link(const std::string& link);

}  // namespace velkaro

VELKARO_ENUM(velkaro::StoreKind, "android", "amazon")
