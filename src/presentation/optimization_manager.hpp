// The same scenery thinning as the level optimiser, run when the scene's
// wiring asks for it.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Optimization_Manager final : public Component {
public:
    std::vector<Ref<GameObject>> list1, list2, list3, list4;

    void ThisDeviceFPS();

    static void describe(Description<Optimization_Manager>& d);
};

}  // namespace velkaro
