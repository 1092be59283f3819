/*
 * Offers a rewarded video and pays for a completed one. The object sets its own visibility on
 * start and on enable by asking whether a video is ready. double_coins_pressed starts the video,
 * whose callback leads to CompleteMethod, and two flags choose the reward there. The component may
 * be gone by the time the callback comes; the Ref is then empty and nothing is paid.
 */
#include "ads/reward_video_interface.hpp"

#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/services/ad_network.hpp"
#include "platform/store/prefs.hpp"
#include "state/messages.hpp"
#include "state/progress.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(reward_video_interface);

void reward_video_interface::describe(Description<reward_video_interface>& d) {
    using R = reward_video_interface;
    d.field("is_double_coins", &R::is_double_coins)
        .field("is_any_panel_to_enable", &R::is_any_panel_to_enable)
        .field("random_coins_or_not", &R::random_coins_or_not)
        .field("how_much_coins_to_give", &R::how_much_coins_to_give)
        .field("random_range_start", &R::random_range_start)
        .field("random_range_end", &R::random_range_end)
        .field("panel_to_enable_for_reward", &R::panel_to_enable_for_reward)
        .field("coins_text", &R::coins_text);
    d.operation("double_coins_pressed", &R::double_coins_pressed)
        .operation("panel_close_button", &R::panel_close_button);
}

void reward_video_interface::on_start() { show_when_ready(); }

void reward_video_interface::on_enable() { show_when_ready(); }

// On other platforms the object is left as it is. Nothing here polls for readiness: once hidden,
// the offer returns only when other code activates the object, and on_enable then checks again.
void reward_video_interface::show_when_ready() {
    const auto platform = engine().app().platform();
    if (platform != Application::Platform::Android && platform != Application::Platform::IPhone) return;
    object().set_active(ad_network().is_rewarded_video_ready());
}

void reward_video_interface::double_coins_pressed() {
    const Ref<reward_video_interface> self(this);
    ad_network().show_rewarded_video([self](bool completed, const std::string& advertiser) {
        if (self) self.get()->CompleteMethod(completed, advertiser);
    });
}

// is_double_coins is tested first and wins when both flags are set; with neither set, a completed
// video changes nothing.
void reward_video_interface::CompleteMethod(bool completed, const std::string& /*advertiser*/) {
    if (!completed) return;
    if (is_double_coins) {
        ingameGUI_script = find_with_tag(tags::ingamegui);
        // This branch adds no coins itself; it only sends the message to the tagged object and
        // then hides the offer.
        send_message(ingameGUI_script.get(), messages::reward_video_add_coins);
        object().set_active(false);
    } else if (is_any_panel_to_enable) {
        if (panel_to_enable_for_reward) panel_to_enable_for_reward->set_active(true);
        // The end of the range is excluded, so 10 to 20 gives a gift from 10 to 19.
        const int gift = random_coins_or_not ? engine().random().range(random_range_start, random_range_end)
                                             : how_much_coins_to_give;
        if (coins_text) coins_text->text = std::to_string(gift);
        // Paid even when the panel or the label is missing. The gift is drawn once and kept, so
        // the amount shown is the amount added.
        Progress(prefs()).add_coins(gift);
    }
}

void reward_video_interface::panel_close_button() { object().set_active(false); }

}  // namespace velkaro
