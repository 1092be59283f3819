// The ad network as the game asks it: interstitials by network name or by
// mediation order, the bottom banner, rewarded videos, and the house-
// interstitial event raised when nothing is loaded but the device is online.
// One interface, so a real network could stand in for our own test
// mediation; every request and its answer is recorded for tests and the
// console.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velkaro {

enum class BannerPosition { Bottom, Top };
enum class BannerType { Smart, Standard };

struct AdRecord {
    std::string request;  // "interstitial admob", "banner smart bottom", "rewarded video" ...
    std::string answer;   // what the network did about it
};

class AdNetworkService {
public:
    // (completed, advertiser): completed is false when the player closed the video early.
    using RewardCallback = std::function<void(bool, const std::string&)>;

    virtual ~AdNetworkService() = default;

    // Loads the networks; the boot scene calls it once consent is settled.
    virtual void start() = 0;
    virtual void show_interstitial(const std::string& network) = 0;
    virtual void show_interstitial_by_order() = 0;
    virtual void show_banner(BannerPosition position, BannerType type) = 0;
    virtual void hide_banner() = 0;
    virtual bool is_banner_on_screen() const = 0;
    virtual bool is_rewarded_video_ready() const = 0;
    virtual void show_rewarded_video(RewardCallback on_end) = 0;

    // The house-interstitial event; a listener is dropped by its number.
    int listen_house_interstitial(std::function<void()> listener);
    void stop_listening(int listener);

    const std::vector<AdRecord>& records() const { return records_; }
    void clear_records() { records_.clear(); }

protected:
    void record(std::string request, std::string answer);
    void raise_house_interstitial();

private:
    std::vector<AdRecord> records_;
    std::vector<std::pair<int, std::function<void()>>> house_listeners_;
    int next_listener_ = 1;
};

// The run's ad network (our test mediation unless another was installed).
AdNetworkService& ad_network();
void install_ad_network(std::unique_ptr<AdNetworkService> network);

}  // namespace velkaro
