// The game's own passenger animation: the figure stands until told to walk,
// then it is drawn as the walking figure.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/animator.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"

namespace velkaro::test {
namespace {

TEST(PassengerFigure, TheWalkTriggerSwapsToTheWalkingFigure) {
    Engine engine(std::filesystem::path(VELKARO_SOURCE_DIR) / "data");
    GameObject* figure = engine.create_object("Passenger");
    auto* look = figure->add_component<MeshRenderer>();
    look->mesh = "figure";
    auto* animator = figure->add_component<Animator>();
    animator->controller = engine.assets().animator("city_passenger");
    ASSERT_NE(animator->controller, nullptr);
    animator->on_enable();
    for (int i = 0; i < 30; ++i) engine.tick(1.f / 60);
    EXPECT_EQ(look->mesh, "figure");

    animator->set_trigger("walk");
    engine.tick(1.f / 60);
    EXPECT_EQ(look->mesh, "figure_walking");
    for (int i = 0; i < 90; ++i) engine.tick(1.f / 60);
    EXPECT_EQ(look->mesh, "figure_walking") << "walking loops on";
}

}  // namespace
}  // namespace velkaro::test
