/*
 * Reads the stored counts and writes the one chosen by the display's type on its label. It runs on
 * waking, enabling and starting, and otherwise only when asked through "show", so code that
 * changes a count must ask for it. Stars have no count of their own in the store and are summed
 * from three strings each time.
 */
#include "frontend/show_values.hpp"

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(show_values);

namespace {
// Characters 1 to 30 of a star string hold one level's stars each.
constexpr size_t first_star = 1;
constexpr size_t last_star = 30;

int star_sum(const std::string& stars) {
    int sum = 0;
    // A short string counts only the characters it has.
    for (size_t i = first_star; i <= last_star && i < stars.size(); ++i) {
        const char c = stars[i];
        // Character 0 is skipped, a digit adds its value and any other character takes one off:
        // "0312" gives 3 + 1 + 2 = 6, and "03x2" gives 3 - 1 + 2 = 4. An empty string gives 0.
        sum += c >= '0' && c <= '9' ? c - '0' : -1;
    }
    return sum;
}
}  // namespace

void show_values::describe(Description<show_values>& d) {
    using S = show_values;
    d.field("type", &S::type)
        .field("text", &S::text)
        .field("coins_count", &S::coins_count)
        .field("medic", &S::medic)
        .field("airstrike", &S::airstrike)
        .field("grenade", &S::grenade)
        .field("total_str", &S::total_str);
    d.operation("show", &S::show).operation("cal_stars", &S::cal_stars);
}

void show_values::show() {
    const PrefsStore& store = prefs();
    // These four copies are refreshed whatever the type, even without a label; total_str changes
    // only when the stars are summed.
    coins_count = store.get_int(pref_keys::total_coins);
    airstrike = store.get_int(pref_keys::air_strike_count);
    medic = store.get_int(pref_keys::medic_pack_count);
    grenade = store.get_int(pref_keys::grenade_count);

    // The key stays null for stars alone, and that tells the last step to sum them instead of
    // reading one entry.
    const char* key = nullptr;
    switch (type) {
        case value_type::coins: key = pref_keys::total_coins; break;
        case value_type::medic: key = pref_keys::medic_pack_count; break;
        case value_type::airstrike: key = pref_keys::air_strike_count; break;
        case value_type::grenade: key = pref_keys::grenade_count; break;
        case value_type::stars: break;
        // A value outside the enum leaves the label as it was.
        default: log_line("select your type"); return;
    }
    TextLabel* label = text.get();
    if (!label) {
        log_line("show_values: " + object().path() + " has no label");
        return;
    }
    label->text = std::to_string(key ? store.get_int(key) : cal_stars());
}

int show_values::cal_stars() {
    const PrefsStore& store = prefs();
    total_str = star_sum(store.get_string(pref_keys::stars_value1)) +
                star_sum(store.get_string(pref_keys::stars_value2)) +
                star_sum(store.get_string(pref_keys::stars_value3));
    return total_str;
}

}  // namespace velkaro
