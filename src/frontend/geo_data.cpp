/*
 * Fetches the player's country from a web service and keeps it in the preferences. The first
 * instance registers a scene-load listener and starts a lookup; the listener starts another while
 * the stored country is still the fallback. The request runs as a sequence spread over frames, and
 * country_in_reply picks the name out of the raw text without a JSON parser.
 */
#include "frontend/geo_data.hpp"

#include <vector>

#include "platform/engine.hpp"
#include "platform/handle.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/web_requests.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(GeoData);

namespace {
constexpr const char* unknown_country = "Pakistan";  // what a failed lookup stores
constexpr size_t country_piece = 4;
constexpr size_t longest_country = 64;  // bytes; the longest country name is about 56

// A name a player could read: not too long, no control characters.
bool plausible_country(std::string_view name) {
    if (name.size() > longest_country) return false;
    // Read as unsigned, bytes from 0x80 up, as in UTF-8 names, pass; as signed values they would
    // be negative and fail the 0x20 test.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

// The reply {"status":"success","country":"France"} gives the pieces {, status, success, country,
// France, so index 4 is the name. The choice goes by position alone, so it depends on the order of
// the service's fields.
std::optional<std::string> GeoData::country_in_reply(std::string_view reply) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Running i up to size() makes the end of the text act as a separator, so a last piece with
    // none after it is still collected.
    for (size_t i = 0; i <= reply.size(); ++i) {
        if (i < reply.size() && reply[i] != ',' && reply[i] != ':' && reply[i] != '"') continue;
        if (i > start) pieces.push_back(reply.substr(start, i - start));
        start = i + 1;
    }
    if (pieces.size() <= country_piece || !plausible_country(pieces[country_piece])) return std::nullopt;
    return std::string(pieces[country_piece]);
}

void GeoData::on_create() {
    // Booting again brings the lookup's scene object again: the one kept
    // from before goes on alone.
    for (GeoData* other : engine().find_objects_of_type<GeoData>())
        if (other != this) {
            // Returning here keeps a duplicate from adding a second listener or sending its own
            // request.
            engine().destroy(&object());
            return;
        }
    if (!object().parent()) engine().keep_across_scene_loads(&object());
    const Ref<GeoData> self(this);
    // The listener holds a Ref and tests it before use, because nothing here unregisters it when
    // the component goes.
    engine().scenes().add_loaded_listener([self](const std::string&) {
        if (self && prefs().get_string(pref_keys::which_country) == unknown_country) self.get()->look_up();
    });
    look_up();
}

void GeoData::look_up() {
    // A lookup still waiting when the next scene loads is left to finish rather than doubled.
    if (!sequence_running("lookup")) start_sequence("lookup", lookup_sequence());
}

Sequence GeoData::lookup_sequence() {
    const std::string service = engine().settings().get("country_lookup_url");
    if (service.empty()) {
        log_line("country lookup: no \"country_lookup_url\" setting");
        prefs().set_string(pref_keys::which_country, unknown_country);
        co_return;
    }
    const auto request = engine().web().get(service + "/json/");
    while (!request->is_done()) co_await next_frame();
    // A failed request overwrites even a country found earlier, while a reply without a usable
    // name leaves a stored one alone.
    if (request->failed()) {
        prefs().set_string(pref_keys::which_country, unknown_country);
        co_return;
    }
    if (auto country = country_in_reply(request->text())) prefs().set_string(pref_keys::which_country, *country);
    else if (prefs().get_string(pref_keys::which_country).empty())
        prefs().set_string(pref_keys::which_country, unknown_country);  // no country known yet: ask again later
}

}  // namespace velkaro
