/*
 * Hands its four scene-filled lists to the shared scenery reduction when ThisDeviceFPS is called;
 * it has no on_start, so nothing happens by itself.
 */
#include "presentation/optimization_manager.hpp"

#include "presentation/scenery_reduction.hpp"

namespace velkaro {

VELKARO_COMPONENT(Optimization_Manager);

void Optimization_Manager::describe(Description<Optimization_Manager>& d) {
    using O = Optimization_Manager;
    d.field("list1", &O::list1).field("list2", &O::list2).field("list3", &O::list3).field("list4", &O::list4);
    d.operation("ThisDeviceFPS", &O::ThisDeviceFPS);
}

void Optimization_Manager::ThisDeviceFPS() { reduce_scenery({&list1, &list2, &list3, &list4}); }

}  // namespace velkaro
