/*
 * Takes each ad request through the same steps: the pacing (interstitials only), the choice of a
 * loaded network, then either a refusal or a full-screen ad, with the outcome recorded. One
 * full-screen ad at a time lives in showing_, showing_network_ and shown_seconds_;
 * begin_full_screen() sets them and holds the game, end_full_screen() clears the first two and
 * lets it go. Between the two, advance() adds up real time, which decides when an interstitial may
 * close and when a video has paid its reward. The banner is kept apart, in banner_network_, and
 * can stand beside a full-screen ad.
 */
#include "platform/services/test_ad_mediation.hpp"

#include <algorithm>
#include <sstream>

#include "platform/engine.hpp"
#include "platform/services/ad_consent.hpp"
#include "platform/settings.hpp"

namespace velkaro {
namespace {

// Cuts at commas and drops empty pieces and "none", so "none" gives an empty list. Blanks are
// kept: a name must follow its comma directly to match a known network.
std::vector<std::string> split_names(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream in(text);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty() && name != "none") names.push_back(name);
    return names;
}

}  // namespace

const std::vector<std::string>& TestAdMediation::known_networks() {
    static const std::vector<std::string> names = {"corvane", "chartboost", "admob", "facebook", "heyzap", "applovin"};
    return names;
}

// Every known network starts unloaded, and the order here holds until configure() finds another in
// the settings.
TestAdMediation::TestAdMediation() : order_{"admob", "facebook", "applovin", "chartboost", "heyzap", "corvane"} {
    for (const std::string& name : known_networks()) networks_.emplace_back(name, false);
}

// Only adds to what is loaded: a network missing from the setting keeps its state, and
// set_loaded() ignores an unknown name.
void TestAdMediation::configure(const Settings& settings) {
    for (const std::string& name : split_names(settings.get("ad_networks_loaded"))) set_loaded(name, true);
    std::vector<std::string> order;
    for (const std::string& name : split_names(settings.get("ad_mediation_order")))
        if (std::find(known_networks().begin(), known_networks().end(), name) != known_networks().end())
            order.push_back(name);
    // A setting with no known name in it leaves the present order alone, since an empty order
    // would find no network at all.
    if (!order.empty()) order_ = order;
    online_ = settings.get_bool("ads_online", online_);
    // The texts of these settings must begin with a number, as std::stof throws on others.
    close_delay_seconds_ = std::stof(settings.get("interstitial_close_seconds", "2"));
    video_seconds_ = std::stof(settings.get("rewarded_video_seconds", "5"));
    set_pacing(InterstitialPacing(std::stof(settings.get("interstitial_first_play_seconds", "0")),
                                  std::stof(settings.get("interstitial_gap_seconds", "0"))));
}

// A second call does nothing; otherwise it would begin the first-play wait anew.
void TestAdMediation::start() {
    if (started_) return;
    started_ = true;
    pacing_.start(now());
    std::string loaded;
    for (const auto& [name, is_loaded] : networks_)
        if (is_loaded) loaded += (loaded.empty() ? "" : ",") + name;
    record("start", std::string(consent_given() ? "personalised" : "plain") + " test ads; loaded: " +
                        (loaded.empty() ? "none" : loaded) + (online_ ? "; online" : "; offline"));
}

bool TestAdMediation::set_loaded(const std::string& network, bool loaded) {
    for (auto& [name, is_loaded] : networks_)
        if (name == network) {
            is_loaded = loaded;
            return true;
        }
    return false;
}

bool TestAdMediation::is_loaded(const std::string& network) const {
    for (const auto& [name, is_loaded] : networks_)
        if (name == network) return is_loaded;
    return false;
}

// Empty when no network of the order is loaded. A loaded network that the order leaves out is not
// found: with order "admob" and only heyzap loaded, the answer is empty.
std::string TestAdMediation::first_loaded_in_order() const {
    for (const std::string& name : order_)
        if (is_loaded(name)) return name;
    return {};
}

// Without an engine the clock stands at 0, so a wait counted from there does not run out.
double TestAdMediation::now() { return Engine::exists() ? engine().time().real_time : 0.0; }

// The first-play wait counts again from this moment, even when the service started long ago.
void TestAdMediation::set_pacing(InterstitialPacing pacing) {
    pacing_ = pacing;
    pacing_.start(now());
}

bool TestAdMediation::paced(const std::string& request) {
    if (showing_ != Showing::Nothing) return true;  // refused anyway, and said so
    if (auto why = pacing_.held_back(now())) {
        record(request, *why);
        return false;
    }
    return true;
}

// The named network is only a preference. With admob alone loaded, a request for heyzap is
// recorded as "heyzap not loaded; shown from admob (plain)", or "(personalised)" with consent.
void TestAdMediation::show_interstitial(const std::string& network) {
    const std::string request = "interstitial " + network;
    if (!paced(request)) return;
    if (is_loaded(network)) {
        serve_interstitial(network, request, "");
        return;
    }
    // The named network has nothing: the house ad when nothing at all is loaded, else the order.
    if (first_loaded_in_order().empty() && online_) {
        record(request, "nothing loaded: house interstitial");
        // The house ad uses up the gap like a network's ad, though it leaves showing_ and
        // ads_shown_ as they are.
        pacing_.shown(now());
        raise_house_interstitial();
        return;
    }
    serve_interstitial(first_loaded_in_order(), request, network + " not loaded; ");
}

void TestAdMediation::show_interstitial_by_order() {
    if (!paced("interstitial by order")) return;
    const std::string network = first_loaded_in_order();
    if (network.empty() && online_) {
        record("interstitial by order", "nothing loaded: house interstitial");
        pacing_.shown(now());
        raise_house_interstitial();
        return;
    }
    serve_interstitial(network, "interstitial by order", "");
}

// Both callers turn to the house ad when nothing is loaded and the service is online, so an empty
// network arrives here only when offline. Refusals return before the pacing hears of them and cost
// the player's gap nothing.
void TestAdMediation::serve_interstitial(const std::string& network, const std::string& request,
                                         const std::string& note) {
    if (network.empty()) {
        record(request, note + "nothing to show (offline)");
        return;
    }
    if (showing_ != Showing::Nothing) {
        record(request, note + "refused: an ad is on screen");
        return;
    }
    // Must come before the record below, which reads the personalised_ set in here.
    begin_full_screen(Showing::Interstitial, network);
    pacing_.shown(now());
    record(request, note + "shown from " + network + (personalised_ ? " (personalised)" : " (plain)"));
}

void TestAdMediation::show_banner(BannerPosition position, BannerType type) {
    const std::string request = std::string("banner ") + (type == BannerType::Smart ? "smart" : "standard") +
                                (position == BannerPosition::Bottom ? " bottom" : " top");
    const std::string network = first_loaded_in_order();
    if (network.empty()) {
        record(request, "no banner loaded");
        return;
    }
    // Consent is read when a banner goes up where none stood; changing its network keeps the
    // earlier answer. Full-screen ads write the same flag when they begin.
    if (banner_network_.empty()) personalised_ = consent_given();
    banner_network_ = network;
    record(request, "on screen from " + network);
}

void TestAdMediation::hide_banner() {
    record("hide banner", banner_network_.empty() ? "none on screen" : "hidden");
    banner_network_.clear();
}

bool TestAdMediation::is_rewarded_video_ready() const {
    return showing_ == Showing::Nothing && !first_loaded_in_order().empty();
}

// The callback is answered on refusal too, at once, with false and an empty name, so a caller
// waiting for the end is not left hanging. Otherwise it is kept until advance() or close() ends
// the video.
void TestAdMediation::show_rewarded_video(RewardCallback on_end) {
    if (!is_rewarded_video_ready()) {
        record("rewarded video", showing_ == Showing::Nothing ? "none loaded" : "refused: an ad is on screen");
        if (on_end) on_end(false, "");
        return;
    }
    on_video_end_ = std::move(on_end);
    begin_full_screen(Showing::RewardedVideo, first_loaded_in_order());
    record("rewarded video", "playing from " + showing_network_);
}

// Callers have checked that nothing is showing. The count goes up with each ad, which gives the
// screen its next creative, and the time starts at 0 for the close delay or the video's length.
void TestAdMediation::begin_full_screen(Showing what, const std::string& network) {
    showing_ = what;
    showing_network_ = network;
    personalised_ = consent_given();
    shown_seconds_ = 0.f;
    ++ads_shown_;
    hold_game(true);
}

// shown_seconds_ keeps its old value; the methods that report times look at showing_ first and
// give 0 when no ad of their kind is up.
void TestAdMediation::end_full_screen() {
    showing_ = Showing::Nothing;
    showing_network_.clear();
    hold_game(false);
}

bool TestAdMediation::interstitial_closable() const {
    return showing_ == Showing::Interstitial && shown_seconds_ >= close_delay_seconds_;
}

float TestAdMediation::seconds_to_close() const {
    return showing_ == Showing::Interstitial ? std::max(0.f, close_delay_seconds_ - shown_seconds_) : 0.f;
}

float TestAdMediation::video_seconds_left() const {
    return showing_ == Showing::RewardedVideo ? std::max(0.f, video_seconds_ - shown_seconds_) : 0.f;
}

// An interstitial only gathers time here and stays up until closed. A 5 s video ends in the first
// call that brings the sum to 5 or more.
void TestAdMediation::advance(float real_seconds) {
    if (showing_ == Showing::Nothing) return;
    shown_seconds_ += real_seconds;
    if (showing_ == Showing::RewardedVideo && shown_seconds_ >= video_seconds_) {
        // Copied, because end_full_screen() clears the name before the callback gets it.
        const std::string advertiser = showing_network_;
        record("rewarded video", "completed (" + advertiser + ")");
        // The ad is taken down first, or a new request from the callback would be refused as one
        // still on screen. The exchange empties on_video_end_ before the call, so a callback
        // stored by that new request survives.
        end_full_screen();
        // The callback may ask for the next ad at once.
        if (RewardCallback done = std::exchange(on_video_end_, nullptr)) done(true, advertiser);
    }
}

// An interstitial still inside its delay ignores the call. A video can be closed at any moment,
// and its callback gets false with the advertiser's name.
void TestAdMediation::close() {
    if (showing_ == Showing::Interstitial) {
        if (!interstitial_closable()) return;
        record("close interstitial", "closed (" + showing_network_ + ")");
        end_full_screen();
    } else if (showing_ == Showing::RewardedVideo) {
        const std::string advertiser = showing_network_;
        record("close rewarded video", "closed early: no reward (" + advertiser + ")");
        end_full_screen();
        if (RewardCallback done = std::exchange(on_video_end_, nullptr)) done(false, advertiser);
    }
}

// Raising the time to the delay lets close() pass its own check: with a 2 s delay, an interstitial
// dismissed at 0.5 s counts as shown for 2 s.
void TestAdMediation::dismiss() {
    if (showing_ == Showing::Interstitial) shown_seconds_ = std::max(shown_seconds_, close_delay_seconds_);
    close();
}

void TestAdMediation::hold_game(bool held) {
    if (Engine::exists()) engine().time().held = held;
}

TestAdMediation* test_ad_mediation() { return dynamic_cast<TestAdMediation*>(&ad_network()); }

}  // namespace velkaro
