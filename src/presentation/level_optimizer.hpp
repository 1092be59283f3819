// Thins a level's scenery on a slow device when its object starts, from the
// frame rate measured on level 1 (groups are scene data).
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_optimizer final : public Component {
public:
    std::vector<Ref<GameObject>> list1, list2, list3, list4;

    void on_start() override { TurnOff(); }
    void TurnOff();

    static void describe(Description<level_optimizer>& d);
};

}  // namespace velkaro
