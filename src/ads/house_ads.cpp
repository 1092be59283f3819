#include "ads/house_ads.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/application.hpp"
#include "platform/banner_room.hpp"
#include "platform/engine.hpp"
#include "platform/services/ad_network.hpp"
#include "platform/ui.hpp"
#include "state/tags.hpp"

namespace velkaro {

void hide_every(const ObjectList& objects) {
    for (const Ref<GameObject>& o : objects)
        if (o) o->set_active(false);
}

void show_only(const ObjectList& objects, int index) {
    hide_every(objects);
    if (index >= 0 && index < int(objects.size()) && objects[size_t(index)]) objects[size_t(index)]->set_active(true);
}

void stand_in_for_network_banner(const ObjectList& banners, int index) {
    if (ad_network().is_banner_on_screen()) hide_every(banners);
    else show_only(banners, index);
}

// The strips keep the height the scene gave them; their holder moves, so
// both the components that show them agree on the place. A strip tries the
// places in turn and takes the first where it covers no control (the rule the
// network's banner keeps): in play where the scene hung it, then the top edge,
// then the bottom; under a panel the bottom edge below the panel's buttons,
// then the top. Where every place is taken it waits below the screen.
void keep_house_banners_in_place(const ObjectList& banners) {
    const bool network_banner = ad_network().is_banner_on_screen();
    std::optional<bool> under_panel;
    for (const Ref<GameObject>& banner : banners) {
        if (!banner || !banner->active_self()) continue;
        if (network_banner) {
            banner->set_active(false);
            continue;
        }
        GameObject* holder = banner->parent();
        UiRect* holder_rect = holder ? holder->get_component<UiRect>() : nullptr;
        const UiRect* rect = banner->get_component<UiRect>();
        if (!holder_rect || !rect) continue;
        if (!under_panel) under_panel = game_panel_takes_the_screen(engine().find_with_tag(tags::ads_obj));
        // How high the strip's lower edge stands in its holder, wherever the scene hung it.
        const float lower_edge = rect->anchor.y * holder_rect->size.y + rect->position.y - rect->pivot.y * rect->size.y;
        const float scene_place = 0.f;
        const float bottom_edge = house_banner_lift_under_panel - lower_edge;
        const float top_edge = holder_rect->size.y - rect->size.y - lower_edge;
        const std::vector<float> places = *under_panel ? std::vector<float>{bottom_edge, top_edge}
                                                       : std::vector<float>{scene_place, top_edge, bottom_edge};
        const auto clear_at = [&](float place) {
            holder_rect->position.y = place;
            return !banner_covers_a_control(*banner, *holder, *under_panel);
        };
        if (std::none_of(places.begin(), places.end(), clear_at))
            holder_rect->position.y = -lower_edge - rect->size.y - house_banner_lift_under_panel;
    }
}

int random_index(size_t count) { return engine().random().range(0, int(count)); }

void open_android_store_page(const std::string& pkg_id) {
    engine().app().open_url(engine().settings().get("android_store_prefix") + pkg_id);
}

void open_ios_store_page(const std::string& app_id) {
    engine().app().open_url(engine().settings().get("ios_store_prefix") + app_id);
}

void open_ad_network_privacy() { engine().app().open_url(engine().settings().get("ad_network_privacy_url")); }

}  // namespace velkaro
