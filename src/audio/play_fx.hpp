// A marker some scene objects carry; it does nothing.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class PlayFX final : public Component {
public:
    static void describe(Description<PlayFX>&) {}
};

}  // namespace velkaro
