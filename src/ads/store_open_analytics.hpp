// Reports the item store each time it opens: the standard store-opened event of
// an in-game (soft) currency store.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class store_open_analytics final : public Component {
public:
    void on_enable() override;
    static void describe(Description<store_open_analytics>&) {}
};

}  // namespace velkaro
