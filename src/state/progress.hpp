// What a game earns and what it opens, over the stored coin balance
// ("total_coins") and the number of levels open ("levels_unlocked"): the
// coins a won level pays, the next level the newest one unlocks, the bonuses
// added after the results, and which finishes count as won.
#pragma once

namespace velkaro {

class PrefsStore;

// How a game ended for the player's car: a fare delivered, a stunt level
// done, or a race (career or level) finished in a place.
enum class Finish { fare, stunt, race };

class Progress {
public:
    explicit Progress(PrefsStore& store) : store_(store) {}

    // A fare and a stunt level are won whatever the place; a race only in
    // first place (place 0).
    static bool finish_wins(Finish finish, int place);
    // The newest level pays far more than a replay.
    static int coins_for_win(int level, bool newest);

    // The levels open; 1 on a fresh store, so a first win opens level 2.
    int levels_unlocked() const;
    // Writes that first 1 where nothing is stored yet.
    void open_first_level();
    // A level not won before: the last one opened, or one past it.
    bool is_newest(int level) const { return level >= levels_unlocked(); }

    struct Win {
        int coins;         // what the level paid
        int balance;       // the stored balance after it
        bool opened_next;  // the newest level was won: one more level is open
    };
    // A won level: pays its coins and, for the newest, opens the next level.
    Win record_win(int level);
    // A lost race still pays a little, so a player who keeps losing the
    // first level can save up for the garage's first upgrade.
    static int coins_for_loss(int level);
    // Pays a lost level's coins; answers what it paid.
    int record_loss(int level);

    int coins() const;
    // Adds to the stored balance and returns the new one.
    int add_coins(int coins);

private:
    PrefsStore& store_;
};

}  // namespace velkaro
