// Our own ad mediation: a desktop game links no ad network, so this service
// serves test ads of its own, drawn in the window by the ad screen
// (`TestAdScreen`). It knows the networks by name, each loaded or not
// (settings "ad_networks_loaded" and "ad_mediation_order", or the console),
// and whether the device is online ("ads_online"). A full-screen ad holds
// the game's clock while it shows; the screen moves the service on with real
// time, so a rewarded video plays out even though the game beneath is held.
// Interstitials are paced ("interstitial_first_play_seconds",
// "interstitial_gap_seconds"); a rewarded video, which the player asks for,
// never is.
#pragma once
#include <string>
#include <vector>

#include "platform/services/ad_network.hpp"
#include "platform/services/interstitial_pacing.hpp"

namespace velkaro {

class Settings;

class TestAdMediation final : public AdNetworkService {
public:
    // The networks the game names, in its order.
    static const std::vector<std::string>& known_networks();

    enum class Showing { Nothing, Interstitial, RewardedVideo };

    TestAdMediation();
    void configure(const Settings& settings);

    void start() override;
    void show_interstitial(const std::string& network) override;
    void show_interstitial_by_order() override;
    void show_banner(BannerPosition position, BannerType type) override;
    void hide_banner() override;
    bool is_banner_on_screen() const override { return !banner_network_.empty(); }
    bool is_rewarded_video_ready() const override;
    void show_rewarded_video(RewardCallback on_end) override;

    // False for a name the service does not know.
    bool set_loaded(const std::string& network, bool loaded);
    bool is_loaded(const std::string& network) const;
    void set_online(bool online) { online_ = online; }
    bool online() const { return online_; }
    const std::vector<std::string>& mediation_order() const { return order_; }
    void set_pacing(InterstitialPacing pacing);
    const InterstitialPacing& pacing() const { return pacing_; }

    // What the ad screen draws.
    Showing showing() const { return showing_; }
    const std::string& showing_network() const { return showing_network_; }
    const std::string& banner_network() const { return banner_network_; }
    bool personalised() const { return personalised_; }
    int ads_shown() const { return ads_shown_; }  // also picks the test creative
    bool interstitial_closable() const;
    float seconds_to_close() const;
    float video_seconds_left() const;
    float video_length() const { return video_seconds_; }
    float close_delay() const { return close_delay_seconds_; }

    // Real time passing under a full-screen ad.
    void advance(float real_seconds);
    // The close button: an interstitial goes once it may; a video ends early, unrewarded.
    void close();
    // Takes a full-screen ad down at once (its screen is going away); a video goes unrewarded.
    void dismiss();

private:
    std::string first_loaded_in_order() const;
    void serve_interstitial(const std::string& network, const std::string& request, const std::string& note);
    void begin_full_screen(Showing what, const std::string& network);
    void end_full_screen();
    void hold_game(bool held);
    // True when the pacing lets an interstitial through now; else the ask is recorded as held back.
    bool paced(const std::string& request);
    static double now();

    std::vector<std::pair<std::string, bool>> networks_;  // name, loaded
    std::vector<std::string> order_;
    bool online_ = false;
    bool started_ = false;
    float close_delay_seconds_ = 2.f;
    float video_seconds_ = 5.f;
    InterstitialPacing pacing_;

    Showing showing_ = Showing::Nothing;
    std::string showing_network_;
    std::string banner_network_;
    bool personalised_ = false;
    float shown_seconds_ = 0.f;
    int ads_shown_ = 0;
    RewardCallback on_video_end_;
};

// The run's network as our mediation, or null when another is installed.
TestAdMediation* test_ad_mediation();

}  // namespace velkaro
