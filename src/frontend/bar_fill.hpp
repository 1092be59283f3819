// A read-only upgrade bar: shows the stat's level and hands it to the
// selected-vehicle record.
#pragma once
#include "frontend/upgrade_stat_bar.hpp"

namespace velkaro {

class bar_fill final : public upgrade_stat_bar {
public:
    void on_enable() override { fill_bar(); }
    void fill_bar();

    static void describe(Description<bar_fill>& d);
};

}  // namespace velkaro
