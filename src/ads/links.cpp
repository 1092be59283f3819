/*
 * Fills the static link strings that the rating and sharing code reads, from the per-store fields
 * of a component. on_create first completes empty fields from the engine's settings and then
 * writes the statics; on_start writes the store links once more. The statics are shared by the
 * whole run, so the last instance to write them wins, and they are empty until an instance has
 * been created.
 */
#include "ads/links.hpp"

#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(links);

std::string links::rate_us_link;
std::string links::more_games_link;
std::string links::more_games_link1;
std::string links::privacy_link;
std::string links::fb_link;
VELKARO_STATIC(links, rate_us_link);
VELKARO_STATIC(links, more_games_link);
VELKARO_STATIC(links, more_games_link1);
VELKARO_STATIC(links, privacy_link);
VELKARO_STATIC(links, fb_link);

void links::describe(Description<links>& d) {
    using L = links;
    d.field("plate_form", &L::plate_form)
        .field("android_app_link", &L::android_app_link)
        .field("android_more_games", &L::android_more_games)
        .field("ios_rate_app", &L::ios_rate_app)
        .field("ios_more_app", &L::ios_more_app)
        .field("amazon_app_link", &L::amazon_app_link)
        .field("amazon_more_games", &L::amazon_more_games);
}

namespace {

// A value the field already holds wins; the settings are asked only when it is empty.
void default_from_setting(std::string& field, const char* key) {
    if (field.empty()) field = engine().settings().get(key);
}

}  // namespace

void links::on_create() {
    default_from_setting(android_app_link, "android_app_link");
    default_from_setting(android_more_games, "android_more_games");
    default_from_setting(ios_rate_app, "ios_rate_app");
    default_from_setting(ios_more_app, "ios_more_app");
    default_from_setting(amazon_app_link, "amazon_app_link");
    default_from_setting(amazon_more_games, "amazon_more_games");
    // These two have no field on the object, so the setting replaces whatever they held.
    privacy_link = engine().settings().get("privacy_link");
    fb_link = engine().settings().get("fb_link");
    // Must follow the defaults above, because write_links copies the fields as they stand at that
    // moment.
    write_links(true);
}

// Passing false leaves more_games_link1 alone, so a replacement made between creation and start
// survives, except on an iPhone, where it is written each time.
void links::on_start() { write_links(false); }

void links::write_links(bool at_creation) {
    if (plate_form == StoreKind::android) {
        rate_us_link = android_app_link;
        more_games_link = android_more_games;
        if (at_creation) more_games_link1 = android_more_games;
    } else {
        rate_us_link = amazon_app_link;
        more_games_link = amazon_more_games;
    }
    // Comes last so that on an iPhone the iOS pages override whichever store plate_form chose. The
    // fields hold only the part after the prefix: prefix "p/" with "123" gives "p/123".
    if (engine().app().platform() == Application::Platform::IPhone) {
        const std::string prefix = engine().settings().get("ios_store_prefix");
        rate_us_link = prefix + ios_rate_app;
        more_games_link = prefix + ios_more_app;
        more_games_link1 = prefix + ios_more_app;
    }
}

}  // namespace velkaro
