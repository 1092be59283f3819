// What a game earns and opens: the payout by finish and place, the next
// level opened by the newest one, and the bonuses added to the balance.
#include "state/progress.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/store/prefs_store.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {
namespace {

class ProgressTest : public ::testing::Test {
protected:
    ProgressTest() : store(PrefsStore::in_memory()), progress(store) {}
    void start_with(int unlocked, int coins) {
        store.set_int(pref_keys::levels_unlocked, unlocked);
        store.set_int(pref_keys::total_coins, coins);
    }

    // Declared before progress, because members are built in this order and progress is
    // constructed from the store. Both work on the same entries, so a test can change the store
    // directly and see the effect through progress.
    PrefsStore store;
    Progress progress;
};

struct FinishCase {
    const char* what;
    Finish finish;
    // Counted from zero, so 0 is first place.
    int place;
    int level;
    int unlocked;
    bool won;
    int coins_paid;
    int unlocked_after;
};

// GoogleTest prints a failing parameter through this operator, so the report shows the description
// and not raw bytes.
std::ostream& operator<<(std::ostream& out, const FinishCase& c) { return out << c.what; }

class PayoutTest : public ProgressTest, public ::testing::WithParamInterface<FinishCase> {};

// The game's end as the car and the results meet it: the finish decides the
// outcome, and a won level pays and opens.
TEST_P(PayoutTest, TheFinishDecidesWhatTheLevelPaysAndOpens) {
    const FinishCase& c = GetParam();
    start_with(c.unlocked, 1000);
    // Asserted and not just expected, because the branch below follows c.won and would check the
    // wrong path after a mismatch.
    ASSERT_EQ(Progress::finish_wins(c.finish, c.place), c.won);
    // A lost finish skips record_win, so the last two checks then see the starting 1000 coins and
    // the old level count.
    if (c.won) {
        const Progress::Win win = progress.record_win(c.level);
        EXPECT_EQ(win.coins, c.coins_paid);
        EXPECT_EQ(win.balance, 1000 + c.coins_paid);
        EXPECT_EQ(win.opened_next, c.unlocked_after > c.unlocked);
    }
    EXPECT_EQ(store.get_int(pref_keys::total_coins), 1000 + c.coins_paid);
    EXPECT_EQ(progress.levels_unlocked(), c.unlocked_after);
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, PayoutTest,
    ::testing::Values(FinishCase{"first place on the newest level", Finish::race, 0, 3, 3, true, 600, 4},
                      FinishCase{"second place pays nothing", Finish::race, 1, 3, 3, false, 0, 3},
                      FinishCase{"last place pays nothing", Finish::race, 3, 3, 3, false, 0, 3},
                      FinishCase{"first place on a replayed level", Finish::race, 0, 2, 3, true, 59, 3},
                      FinishCase{"first place long after the level was opened", Finish::race, 0, 1, 12, true, 57, 12},
                      FinishCase{"a fare is won from any place", Finish::fare, 2, 4, 4, true, 800, 5},
                      FinishCase{"a stunt level is won from any place", Finish::stunt, 3, 1, 5, true, 57, 5},
                      FinishCase{"the last level, first win", Finish::race, 0, 20, 20, true, 4000, 21},
                      FinishCase{"the last level, won again", Finish::race, 0, 20, 21, true, 95, 21},
                      FinishCase{"a level past the last opened opens one more only", Finish::race, 0, 5, 3, true, 1000,
                                 4}));

TEST(ProgressCoins, TheNewestLevelPaysFarMoreThanAReplay) {
    EXPECT_EQ(Progress::coins_for_win(1, true), 200);
    EXPECT_EQ(Progress::coins_for_win(1, false), 57);
    EXPECT_EQ(Progress::coins_for_win(5, true), 1000);
    EXPECT_EQ(Progress::coins_for_win(5, false), 65);
}

TEST_F(ProgressTest, WinningTheNewestLevelTwiceInARowOpensTwoLevels) {
    start_with(1, 0);
    EXPECT_TRUE(progress.is_newest(1));
    EXPECT_EQ(progress.record_win(1).coins, 200);
    EXPECT_FALSE(progress.is_newest(1));
    EXPECT_TRUE(progress.is_newest(2));
    // The 200 from level 1 plus 400 for level 2.
    EXPECT_EQ(progress.record_win(2).balance, 600);
    EXPECT_EQ(progress.levels_unlocked(), 3);
    EXPECT_EQ(progress.record_win(1).coins, 57);  // now a replay
    EXPECT_EQ(progress.levels_unlocked(), 3);
}

TEST_F(ProgressTest, ALostRacePaysALittleAndOpensNothing) {
    start_with(1, 10);
    EXPECT_EQ(progress.record_loss(1), 25);
    EXPECT_EQ(progress.coins(), 35);
    EXPECT_EQ(progress.levels_unlocked(), 1);
    // Six losses of the first level pay for a first upgrade step (150 coins).
    for (int i = 0; i < 5; ++i) progress.record_loss(1);
    EXPECT_GE(progress.coins(), 150);
    // A loss pays more on later levels, but never what even a replayed win pays.
    EXPECT_GT(Progress::coins_for_loss(10), Progress::coins_for_loss(1));
    for (int level : {1, 5, 20}) EXPECT_LT(Progress::coins_for_loss(level), Progress::coins_for_win(level, false));
}

TEST_F(ProgressTest, EveryWinMarksThePlayerAsNoLongerNew) {
    start_with(4, 0);
    // Seeded with 1 so that the 0 read below must have been written by the win; the fallback of -1
    // rules out a missing entry.
    store.set_int(pref_keys::Playing_first_time, 1);
    progress.record_win(2);  // a replay too
    EXPECT_EQ(store.get_int(pref_keys::Playing_first_time, -1), 0);
}

TEST_F(ProgressTest, TheFirstLevelIsOpenedOnlyWhereNothingIsStored) {
    progress.open_first_level();
    EXPECT_EQ(progress.levels_unlocked(), 1);

    // A stored count must not be pulled back to 1, or a returning player would lose opened levels.
    store.set_int(pref_keys::levels_unlocked, 7);
    progress.open_first_level();
    EXPECT_EQ(progress.levels_unlocked(), 7);
}

TEST_F(ProgressTest, BonusesAddToTheStoredBalance) {
    EXPECT_EQ(progress.coins(), 0);
    EXPECT_EQ(progress.add_coins(100), 100);
    store.set_int(pref_keys::total_coins, 1200);  // bought or earned elsewhere meanwhile
    EXPECT_EQ(progress.add_coins(400), 1600);
    EXPECT_EQ(progress.coins(), 1600);
    EXPECT_EQ(progress.levels_unlocked(), 1);  // coins open nothing
    EXPECT_FALSE(store.has_key(pref_keys::levels_unlocked));
}

// No scene has written the first level's 1: the rules read it all the same.
TEST_F(ProgressTest, AFirstWinOnAFreshStoreOpensLevelTwo) {
    ASSERT_FALSE(store.has_key(pref_keys::levels_unlocked));
    EXPECT_EQ(progress.levels_unlocked(), 1);
    EXPECT_TRUE(progress.is_newest(1));
    const Progress::Win win = progress.record_win(1);
    EXPECT_EQ(win.coins, 200);
    EXPECT_TRUE(win.opened_next);
    EXPECT_EQ(store.get_int(pref_keys::levels_unlocked), 2);
}

}  // namespace
}  // namespace velkaro
