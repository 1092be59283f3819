// Whether the player counts as being in Pakistan, which changes the ads and
// some menus. The build's country override (ignore_country, set in debug
// builds) switches the rule off.
#pragma once

namespace velkaro {

bool player_in_pakistan(bool ignore_country);

}  // namespace velkaro
