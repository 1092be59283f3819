#include "presentation/scenery_reduction.hpp"

#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {
namespace {
// What the boot scene writes on the first run; a scene started on its own reads it too.
constexpr float kFirstRunFrameRate = 30.f;
}  // namespace

int scenery_groups_to_drop(float f) {
    if (f > 22.f && f < 28.f) return 1;
    if (f > 16.f && f < 22.f) return 2;
    if (f < 16.f) return 4;
    return 0;  // 28 or more, exactly 22 or 16, and not a number
}

void reduce_scenery(const SceneryGroups& groups) {
    const int drop = scenery_groups_to_drop(prefs().get_float(pref_keys::level_end_total_fps, kFirstRunFrameRate));
    std::vector<Ref<GameObject>>* const lists[] = {groups.list1, groups.list2, groups.list3, groups.list4};
    for (int i = 0; i < drop; ++i)
        for (Ref<GameObject>& o : *lists[i])
            if (o) o->set_active(false);
}

}  // namespace velkaro
