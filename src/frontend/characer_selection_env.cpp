/*
 * Switches the showroom models by vehicle number, clearing the stage before each change so that
 * two never stand there together.
 */
#include "frontend/characer_selection_env.hpp"

#include "platform/log.hpp"
#include "presentation/widget_switches.hpp"

namespace velkaro {

VELKARO_COMPONENT(characer_selection_env);

void characer_selection_env::describe(Description<characer_selection_env>& d) {
    d.field("characters", &characer_selection_env::characters);
    d.operation("make_charater_on", &characer_selection_env::make_charater_on)
        .operation("make_allcharater_off", &characer_selection_env::make_allcharater_off);
}

void characer_selection_env::make_charater_on(int id) {
    if (characters.empty()) return;
    make_allcharater_off();
    // The models are already off at this point, so a number outside the list leaves the stage
    // empty; with seven entries the last valid number is 6.
    if (id < 0 || id >= int(characters.size())) {
        log_line("showroom: no model for number " + std::to_string(id));
        return;
    }
    set_shown(characters[size_t(id)], true);
}

void characer_selection_env::make_allcharater_off() {
    for (const Ref<GameObject>& model : characters) set_shown(model, false);
}

}  // namespace velkaro
