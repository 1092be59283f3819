// The pacing of interstitials: none in the first minutes of play, then at
// most one a gap, house interstitials counted alike, rewarded videos never
// paced; the held-back asks are recorded with why.
#include <gtest/gtest.h>

#include <string>

#include "ad_world.hpp"
#include "ads/ad_requests.hpp"
#include "platform/services/interstitial_pacing.hpp"

namespace velkaro::test {
namespace {

// Times are in seconds on the caller's clock. Play starts at 10, so the first 180 s end at 190: an
// ask at 189.9 is held back and one at exactly 190 may show, since the limit itself counts as
// passed.
TEST(InterstitialPacing, NoneInTheFirstMinutesThenOneAGap) {
    InterstitialPacing pacing(180.f, 120.f);
    pacing.start(10.0);
    struct Case {
        double at;
        bool may_show;
    };
    for (const Case& c : {Case{10.0, false}, Case{189.9, false}, Case{190.0, true}}) {
        EXPECT_EQ(!pacing.held_back(c.at).has_value(), c.may_show) << c.at;
    }
    // The gap runs from the moment given to shown(), not from start(): 190 + 120 = 310 is the
    // first moment that may show again.
    pacing.shown(190.0);
    for (const Case& c : {Case{190.0, false}, Case{309.9, false}, Case{310.0, true}, Case{1000.0, true}}) {
        EXPECT_EQ(!pacing.held_back(c.at).has_value(), c.may_show) << c.at;
    }
    // The time left is counted from the ask: 310 - 250 = 60 s.
    EXPECT_EQ(*pacing.held_back(250.0), "held back: one a 120 s (60 s to go)");
}

// A pacing built without settings, or with negative ones, never holds an ask back, not even one at
// the very moment of the last showing and with start() never called.
TEST(InterstitialPacing, UnpacedAndNegativeSettingsServeEveryAsk) {
    InterstitialPacing none;
    none.shown(0.0);
    EXPECT_FALSE(none.held_back(0.0));
    InterstitialPacing negative(-5.f, -1.f);
    negative.shown(3.0);
    EXPECT_FALSE(negative.held_back(3.0));
}

class PacedMediation : public AdWorld {
protected:
    void SetUp() override {
        AdWorld::SetUp();
        // With an ad loaded, pacing is what decides whether an ask is served.
        ASSERT_TRUE(ads->set_loaded("admob", true));
        ads->set_pacing(InterstitialPacing(60.f, 120.f));
    }
    void ask_and_close() {
        request_interstitial("admob");
        ads->advance(ads->close_delay());
        ads->close();
    }
    // Counts answers that begin with the words; rfind from position 0 matches at the start only,
    // so held-back records are left out.
    int served() const {
        int n = 0;
        for (const AdRecord& r : ads->records()) n += r.answer.rfind("shown from", 0) == 0;
        return n;
    }
};

// The ask at 61 s shows and the one right after falls in the gap. 60 s later is still short of 120
// s; another 61 s makes 121, and the second one shows.
TEST_F(PacedMediation, AsksInsideTheFirstMinutesAndTheGapAreHeldBackAndNoted) {
    ask_and_close();
    EXPECT_EQ(served(), 0);
    EXPECT_EQ(ads->records().back().answer, "held back: first minutes of play (60 s to go)");
    real_seconds(61.f);
    ask_and_close();
    ask_and_close();
    real_seconds(60.f);
    ask_and_close();
    EXPECT_EQ(served(), 1);
    real_seconds(61.f);
    ask_and_close();
    EXPECT_EQ(served(), 2);
}

TEST_F(PacedMediation, AHouseInterstitialCountsAsOneShown) {
    int raised = 0;
    const int listener = ads->listen_house_interstitial([&] { ++raised; });
    // With no network ad loaded but the game online, the ask falls to the house interstitial. The
    // second ask comes at once, inside the 120 s gap, so the listener hears only one.
    ads->set_loaded("admob", false);
    ads->set_online(true);
    real_seconds(61.f);
    request_interstitial("");
    request_interstitial("");
    EXPECT_EQ(raised, 1);
    // The listener holds a reference to the local counter, so it is taken off before the counter
    // goes out of scope.
    ads->stop_listening(listener);
}

TEST_F(PacedMediation, ARewardedVideoIsNeverPaced) {
    bool ended = false;
    // Asked before any play time has passed, when an interstitial would still be held back.
    ads->show_rewarded_video([&](bool, const std::string&) { ended = true; });
    EXPECT_EQ(ads->showing(), TestAdMediation::Showing::RewardedVideo);
    ads->advance(ads->video_length());
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace velkaro::test
