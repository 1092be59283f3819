// Animators read from files: clip events call operations on their object at
// their times, triggers move between states, and a clip's end moves on.
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "platform/animator.hpp"
#include "platform/engine.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

constexpr const char* kPanel = R"({
  "clips": [{"name": "show", "length": 1.0, "events": [{"time": 0.5, "call": "ping"}]},
            {"name": "hide", "length": 0.5}],
  "states": [{"name": "shown", "clip": "show", "triggers": {"continue": "hidden"}},
             {"name": "hidden", "clip": "hide", "next": "shown"}]
})";

TEST(Animator, EventsTriggersAndClipEndsDriveTheStates) {
    TempDir data;
    data.write("animations/panel.json", kPanel);
    Engine engine(data.path());
    GameObject* panel = engine.create_object("Panel");
    panel->add_component<TestProbe>();
    auto* animator = panel->add_component<Animator>();
    animator->controller = engine.assets().animator("panel");
    ASSERT_NE(animator->controller, nullptr) << "a controller with a trigger table loads";
    Journal::clear();
    animator->on_enable();  // added after the object woke: enter its first state
    EXPECT_EQ(animator->state(), "shown");

    for (int i = 0; i < 36; ++i) engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Panel.ping"), 1) << "the event at 0.5 s ran once";

    animator->set_trigger("continue");
    EXPECT_EQ(animator->state(), "hidden");
    for (int i = 0; i < 40; ++i) engine.tick(1.f / 60);
    EXPECT_EQ(animator->state(), "shown") << "the hide clip ended and moved on";
}

}  // namespace
}  // namespace velkaro::test
