// What the house ads share: switching their lists of scene objects, and the
// store pages and privacy page they open. Every address goes through the
// application's open-address service, which opens only web and store
// addresses.
#pragma once
#include <string>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/handle.hpp"

namespace velkaro {

using ObjectList = std::vector<Ref<GameObject>>;

void hide_every(const ObjectList& objects);
// Hides every object, then shows entry `index` (skipped when out of range).
void show_only(const ObjectList& objects, int index);
// The house banners stand where the ad network's banner stands, so only one
// of them shows at a time: entry `index` stands in while the network shows no
// banner; with a network banner up, every house banner is put away.
void stand_in_for_network_banner(const ObjectList& banners, int index);
// Every frame, by the component that shows them: a network banner that came
// up puts the house banners away; otherwise the strip keeps clear of every
// control as the network's banner does (platform/banner_room.hpp): in play
// where the scene hung it, else the top edge, else the bottom; under a panel
// that takes the screen (pause, results, the store) the bottom edge below the
// panel's buttons, else the top; with no room anywhere it waits below the
// screen's edge, and comes back when room is made.
void keep_house_banners_in_place(const ObjectList& banners);
inline constexpr float house_banner_lift_under_panel = 2.f;
// A uniform random index over the list (0 for an empty one).
int random_index(size_t count);

// The Android store's app page of a package id ("android_store_prefix" + id).
void open_android_store_page(const std::string& pkg_id);
// The iOS store's app page of a numeric app id ("ios_store_prefix" + id).
void open_ios_store_page(const std::string& app_id);
// The privacy page of the ad network the house ads stand in for.
void open_ad_network_privacy();

}  // namespace velkaro
