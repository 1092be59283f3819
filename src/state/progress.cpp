#include "state/progress.hpp"

#include <algorithm>

#include "platform/store/prefs_store.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

bool Progress::finish_wins(Finish finish, int place) { return finish != Finish::race || place == 0; }

int Progress::coins_for_win(int level, bool newest) { return newest ? 200 * level : 2 * level + 55; }

namespace {
// Level 1 is open before anything has been written.
constexpr int kFirstLevel = 1;
}  // namespace

int Progress::levels_unlocked() const { return store_.get_int(pref_keys::levels_unlocked, kFirstLevel); }

void Progress::open_first_level() {
    if (!store_.has_key(pref_keys::levels_unlocked)) store_.set_int(pref_keys::levels_unlocked, kFirstLevel);
}

// The count grows by one whatever the level: one won past the last opened
// (a career point beyond it) still opens just one more.
Progress::Win Progress::record_win(int level) {
    const int unlocked = levels_unlocked();
    const bool newest = level >= unlocked;
    store_.set_int(pref_keys::Playing_first_time, 0);
    const int paid = coins_for_win(level, newest);
    const int balance = add_coins(paid);
    if (newest) store_.set_int(pref_keys::levels_unlocked, unlocked + 1);
    return {paid, balance, newest};
}

int Progress::coins_for_loss(int level) { return 24 + std::max(level, 1); }

int Progress::record_loss(int level) {
    const int paid = coins_for_loss(level);
    add_coins(paid);
    return paid;
}

int Progress::coins() const { return store_.get_int(pref_keys::total_coins); }

int Progress::add_coins(int coins) {
    const int balance = store_.get_int(pref_keys::total_coins) + coins;
    store_.set_int(pref_keys::total_coins, balance);
    return balance;
}

}  // namespace velkaro
