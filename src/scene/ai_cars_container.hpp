// A list of computer cars kept in the scene data; nothing reads it.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AI_Cars_Container final : public Component {
public:
    std::vector<Ref<GameObject>> AI_Cars;

    static void describe(Description<AI_Cars_Container>& d) { d.field("AI_Cars", &AI_Cars_Container::AI_Cars); }
};

}  // namespace velkaro
