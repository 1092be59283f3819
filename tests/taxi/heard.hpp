// Stand-ins beside the components under test: the message spy on the
// interface object, and a probe that notes the fog each camera draws with.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"
#include "platform/render_settings.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {

// Placed after the camera's own components, so it sees the settings the camera draws with.
class FogProbe final : public Component {
public:
    std::vector<bool> fog_when_drawn;

    void on_pre_render() override { fog_when_drawn.push_back(render_settings().fog); }

    static void describe(Description<FogProbe>&) {}
};

}  // namespace velkaro::test
