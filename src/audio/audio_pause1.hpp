// A marker some scene objects carry; it does nothing.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AudioPause1 final : public Component {
public:
    static void describe(Description<AudioPause1>&) {}
};

}  // namespace velkaro
