/*
 * Redraws the ads from the mediation's state at every update, after moving that state on by the
 * real time passed. Requests from the game go to whichever ad network is installed, but drawing,
 * time and closing need our test mediation; without it the panels are hidden. The screen remembers
 * only two things of its own, the video picture's size and the banner's place as the scene laid
 * them out, because drawing changes both. Closing redraws at once, and disabling the screen
 * dismisses the ad.
 */
#include "platform/services/test_ad_screen.hpp"

#include <cmath>

#include "platform/banner_room.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/services/test_ad_mediation.hpp"

namespace velkaro {

// This also defines register_TestAdScreen_type(), which register_services_types() calls.
VELKARO_COMPONENT(TestAdScreen);

void TestAdScreen::describe(Description<TestAdScreen>& d) {
    using S = TestAdScreen;
    d.field("interstitial_panel", &S::interstitial_panel)
        .field("interstitial_picture", &S::interstitial_picture)
        .field("interstitial_title", &S::interstitial_title)
        .field("interstitial_caption", &S::interstitial_caption)
        .field("interstitial_close", &S::interstitial_close)
        .field("interstitial_wait", &S::interstitial_wait)
        .field("video_panel", &S::video_panel)
        .field("video_picture", &S::video_picture)
        .field("video_title", &S::video_title)
        .field("video_caption", &S::video_caption)
        .field("video_countdown", &S::video_countdown)
        .field("video_bar", &S::video_bar)
        .field("banner_panel", &S::banner_panel)
        .field("banner_lift_under_panel", &S::banner_lift_under_panel)
        .field("banner_picture", &S::banner_picture)
        .field("banner_title", &S::banner_title)
        .field("banner_caption", &S::banner_caption)
        .field("pictures", &S::pictures)
        .field("titles", &S::titles);
    d.operation("show_banner", &S::show_banner)
        .operation("hide_banner", &S::hide_banner)
        .operation("show_interstitial", &S::show_interstitial)
        .operation("close_ad", &S::close_ad);
}

namespace {

// A widget the scene leaves out is skipped, and one already in the wanted state is not set again,
// as this runs at every draw.
void shown(const Ref<GameObject>& widget, bool on) {
    if (widget && widget->active_self() != on) widget->set_active(on);
}

void write(const Ref<TextLabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// Seconds still to wait, as a countdown shows them (a hair over 3 reads 3).
int whole_seconds(float seconds) { return int(std::ceil(seconds - 1e-3f)); }

std::string caption(const TestAdMediation& ads, const std::string& network) {
    return "TEST AD  |  " + network + (ads.personalised() ? "  |  PERSONALISED" : "  |  NOT PERSONALISED");
}

}  // namespace

void TestAdScreen::on_start() { draw(); }

// Time moves before drawing, so a video that ends in this update is already gone from the picture.
// It must be real time: the game's clock is held under the ad.
void TestAdScreen::on_update() {
    if (TestAdMediation* ads = test_ad_mediation()) ads->advance(engine().time().real_delta);
    draw();
}

// Dismissing also releases the game's clock, which would otherwise stay held with no update left
// to play the ad out.
void TestAdScreen::on_disable() {
    if (TestAdMediation* ads = test_ad_mediation()) ads->dismiss();
}

// The placement is ignored: each request gets the smart banner at the bottom, and place_banner()
// decides where it really stands.
void TestAdScreen::show_banner(std::string /*placement*/) {
    ad_network().show_banner(BannerPosition::Bottom, BannerType::Smart);
}

void TestAdScreen::hide_banner() { ad_network().hide_banner(); }

// An empty name leaves the choice to the mediation order.
void TestAdScreen::show_interstitial(std::string network) {
    if (network.empty()) ad_network().show_interstitial_by_order();
    else ad_network().show_interstitial(network);
}

// Drawn at once, so the panel does not linger until the next update. A press before the close
// delay is over changes nothing.
void TestAdScreen::close_ad() {
    if (TestAdMediation* ads = test_ad_mediation()) ads->close();
    draw();
}

// Pictures and titles wrap separately, so their numbers may differ: with 3 pictures and 2 titles,
// serial 4 takes picture 1 and title 0. The serial must not be negative.
void TestAdScreen::show_creative(int serial, const Ref<Image>& picture, const Ref<TextLabel>& title) const {
    if (!pictures.empty() && picture) picture->picture = pictures[size_t(serial) % pictures.size()];
    if (!titles.empty()) write(title, titles[size_t(serial) % titles.size()]);
}

void TestAdScreen::draw() {
    TestAdMediation* ads = test_ad_mediation();
    // With no mediation this is Nothing, so the branches below that use *ads are entered only when
    // ads is not null.
    const auto showing = ads ? ads->showing() : TestAdMediation::Showing::Nothing;
    const int serial = ads ? ads->ads_shown() : 0;

    const bool interstitial = showing == TestAdMediation::Showing::Interstitial;
    shown(interstitial_panel, interstitial);
    if (interstitial) {
        show_creative(serial, interstitial_picture, interstitial_title);
        write(interstitial_caption, caption(*ads, ads->showing_network()));
        const bool closable = ads->interstitial_closable();
        shown(interstitial_close, closable);
        if (interstitial_wait) {
            // The wait label and the close button take turns: one is hidden when the other shows.
            interstitial_wait->object().set_active(!closable);
            write(interstitial_wait, "CLOSE IN " + std::to_string(whole_seconds(ads->seconds_to_close())));
        }
    }

    const bool video = showing == TestAdMediation::Showing::RewardedVideo;
    shown(video_panel, video);
    if (video) {
        show_creative(serial, video_picture, video_title);
        write(video_caption, caption(*ads, ads->showing_network()));
        const float left = ads->video_seconds_left();
        write(video_countdown, "REWARD IN " + std::to_string(whole_seconds(left)));
        // With 2 s left of 5, played is 1 - 2/5 = 0.6. A video without length counts as fully
        // played, which avoids dividing by zero.
        const float played = ads->video_length() > 0.f ? 1.f - left / ads->video_length() : 1.f;
        if (video_bar) video_bar->fill_amount = played;
        // The test video moves: its picture slowly comes closer as it plays.
        if (UiRect* rect = video_picture ? video_picture->object().get_component<UiRect>() : nullptr) {
            // Read once, while the size is still the scene's; a width of 0 means not read yet.
            // Scaling the current size instead would make the picture grow on itself at each draw.
            // At played 0.6 the factor is 1 + 0.06 * 0.6 = 1.036.
            if (video_picture_size.x <= 0.f) video_picture_size = rect->size;
            rect->size = video_picture_size * (1.f + video_zoom * played);
        }
    }

    // place_banner() moves the panel, so it is asked last, only when a banner is up. Its answer
    // can change from one update to the next, and the banner comes and goes with it.
    const bool banner = ads && ads->is_banner_on_screen() && place_banner();
    shown(banner_panel, banner);
    if (banner) {
        // The banner turns over to the next creative with every full-screen ad.
        show_creative(serial + 1, banner_picture, banner_title);
        write(banner_caption, caption(*ads, ads->banner_network()));
    }
}

bool TestAdScreen::place_banner() {
    UiRect* rect = banner_panel ? banner_panel->get_component<UiRect>() : nullptr;
    // A panel without a UiRect cannot be moved and is shown where it stands; without a panel there
    // is nothing to show.
    if (!rect) return banner_panel.get() != nullptr;
    // Must be read before the loop below first moves the panel, or the scene's own place would be
    // lost.
    if (!banner_in_play) banner_in_play = BannerPlace{rect->anchor, rect->pivot, rect->position};
    // A panel of the game that takes the screen, not one of our own ads.
    const bool panel_up = game_panel_takes_the_screen(&object());
    const BannerPlace bottom{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, banner_lift_under_panel}};
    const BannerPlace top{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}};
    // In play the top edge keeps the road, the start gate and the car in view;
    // under a panel the bottom edge keeps the panel's title in view. Where
    // every place would cover a control, the banner waits.
    const std::vector<BannerPlace> places =
        panel_up ? std::vector<BannerPlace>{bottom, top} : std::vector<BannerPlace>{top, *banner_in_play, bottom};
    // Each place is tried on the panel itself, since the check looks at the panel and not at a
    // place. The first clear one stays; if none is, the panel keeps the last place tried and the
    // caller hides it.
    for (const BannerPlace& place : places) {
        rect->anchor = place.anchor;
        rect->pivot = place.pivot;
        rect->position = place.position;
        if (!banner_covers_a_control(*banner_panel, object(), panel_up)) return true;
    }
    return false;
}

}  // namespace velkaro
