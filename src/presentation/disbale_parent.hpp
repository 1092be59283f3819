// At the start, leaves its parent for the scene root, staying where it is in
// the world (pick-ups laid out under a group that moves on).
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class disbale_parent final : public Component {
public:
    void on_start() override;
    static void describe(Description<disbale_parent>&) {}
};

}  // namespace velkaro
