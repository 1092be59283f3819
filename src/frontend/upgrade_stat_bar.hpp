// What the two upgrade bars share: one stat of one vehicle, kept as a level
// in the entry "weapon_" n "_" stat, shown as a bar filled 0.2 per level.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class upgrade_stat_bar : public Component {
public:
    std::string inventory_name;  // the stat
    int weapon_number = 1;
    int initial_value = 1;  // first-run level
    int final_value = 3;    // highest level
    Ref<Image> bar_image;
    std::string weapon_name;  // the store entry

    // Names the entry and writes the first-run level when it is absent.
    void on_create() override;

    static void describe(Description<upgrade_stat_bar>& d);

protected:
    int stored_level() const;
    void show_level(int level);
};

}  // namespace velkaro
