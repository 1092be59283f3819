#include "frontend/bar_fill.hpp"

#include "state/game_data.hpp"

namespace velkaro {

VELKARO_COMPONENT(bar_fill);

void bar_fill::describe(Description<bar_fill>& d) {
    d.inherit<upgrade_stat_bar>();
    d.operation("fill_bar", &bar_fill::fill_bar);
}

// Whatever the stat, the record keeps it as the clip size.
void bar_fill::fill_bar() {
    const int level = stored_level();
    game_data::Instance()->ist_clip_size = level;
    show_level(level);
}

}  // namespace velkaro
