// A record kept in the scene: destination positions, each with a flag.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class dest_positions final : public Component {
public:
    std::vector<Ref<GameObject>> dest_pos;
    std::vector<int> pos_free_lock_fired;  // one 0/1 flag per entry of dest_pos (the field codec reads no vector<bool>)
    int counter_fired = 0;

    void on_start() override { pos_free_lock_fired.assign(dest_pos.size(), 0); }

    static void describe(Description<dest_positions>& d);
};

}  // namespace velkaro
