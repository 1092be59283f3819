#include "ads/house_ads.hpp"

#include <optional>

#include "platform/application.hpp"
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

namespace {

// A panel of the game over the screen, not one of the ad network's own.
bool panel_takes_the_screen() {
    const GameObject* ads = engine().find_with_tag(tags::ads_obj);
    for (ModalPanel* modal : engine().find_objects_of_type<ModalPanel>())
        if (!ads || !modal->object().is_descendant_of(ads)) return true;
    return false;
}

}  // namespace

// The strips keep the height the scene gave them; their holder moves, so
// both the components that show them agree on the place.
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
        if (!under_panel) under_panel = panel_takes_the_screen();
        // How high the strip's lower edge stands in its holder, wherever the scene hung it.
        const float lower_edge = rect->anchor.y * holder_rect->size.y + rect->position.y - rect->pivot.y * rect->size.y;
        holder_rect->position.y = *under_panel ? house_banner_lift_under_panel - lower_edge : 0.f;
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
