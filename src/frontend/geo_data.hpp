// The country lookup: asks the lookup service (setting "country_lookup_url")
// for "/json/" when created and stores the country under "which_country".
// A failed request stores "Pakistan", which the country rules treat like a
// player there, and the lookup is tried again after every scene load while
// that is what is stored; so does a reply without a country while none is
// stored yet. The object stays across scene loads, so an answer may arrive in
// a later scene; there is one at most.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class GeoData final : public Component {
public:
    void on_create() override;

    // The reply split at every comma, colon and double quote, empty pieces
    // dropped: the fifth piece, or nothing when there are fewer than five or
    // the piece is no short, printable name.
    static std::optional<std::string> country_in_reply(std::string_view reply);

    static void describe(Description<GeoData>&) {}

private:
    void look_up();
    Sequence lookup_sequence();
};

}  // namespace velkaro
