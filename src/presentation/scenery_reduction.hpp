// The scenery rule of a slow device: from the stored frame rate of level 1,
// switch off none, one, two or all four groups of scenery objects. The bounds
// are strict and a stored value that is not a number switches off nothing.
// Objects are only ever switched off here.
#pragma once
#include <vector>

#include "platform/handle.hpp"

namespace velkaro {

class GameObject;

struct SceneryGroups {
    std::vector<Ref<GameObject>>* list1;
    std::vector<Ref<GameObject>>* list2;
    std::vector<Ref<GameObject>>* list3;
    std::vector<Ref<GameObject>>* list4;
};

// How many groups a device of this frame rate gives up: 0, 1, 2 or 4.
int scenery_groups_to_drop(float frame_rate);
// Reads "level_end_total_fps" and switches the groups off.
void reduce_scenery(const SceneryGroups& groups);

}  // namespace velkaro
