// The showroom: one model per vehicle number (index 0 included), of which
// at most one stands on the stage at a time (tag "characters").
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class characer_selection_env final : public Component {
public:
    std::vector<Ref<GameObject>> characters;  // by vehicle number

    // All models off, then model `id` on (nothing when the list is empty).
    void make_charater_on(int id);
    void make_allcharater_off();

    static void describe(Description<characer_selection_env>& d);
};

}  // namespace velkaro
