// Kept so scenes that name it still load; it does nothing.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class change_textures final : public Component {
public:
    static void describe(Description<change_textures>&) {}
};

}  // namespace velkaro
