#include "ads/house_ads.hpp"

#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/services/ad_network.hpp"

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

void yield_to_network_banner(const ObjectList& banners) {
    if (!ad_network().is_banner_on_screen()) return;
    for (const Ref<GameObject>& banner : banners)
        if (banner && banner->active_self()) banner->set_active(false);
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
