/*
 * Hands four scene-filled lists of objects to the shared scenery reduction, from on_start and
 * whenever the TurnOff operation is called.
 */
#include "presentation/level_optimizer.hpp"

#include "presentation/scenery_reduction.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_optimizer);

void level_optimizer::describe(Description<level_optimizer>& d) {
    using L = level_optimizer;
    d.field("list1", &L::list1).field("list2", &L::list2).field("list3", &L::list3).field("list4", &L::list4);
    d.operation("TurnOff", &L::TurnOff);
}

void level_optimizer::TurnOff() { reduce_scenery({&list1, &list2, &list3, &list4}); }

}  // namespace velkaro
