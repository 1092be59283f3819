// Scenery that moves by itself: spinning objects, scrolling and flip-book
// textures, the turning sky, the paint button, depth-of-field focusing and the
// small scenery helpers.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/depth_of_field.hpp"
#include "platform/log.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/render_settings.hpp"
#include "platform/scene_manager.hpp"
#include "platform/ui.hpp"
#include "presentation/auto_dof.hpp"
#include "presentation/buttons.hpp"
#include "presentation/disbale_parent.hpp"
#include "presentation/my_y_rotate.hpp"
#include "presentation/rotate.hpp"
#include "presentation/scroll_texture.hpp"
#include "presentation/sky_box_rotation.hpp"
#include "presentation/texture_changer.hpp"
#include "presentation/texture_no.hpp"
#include "presentation/uv_scroller_c.hpp"
#include "presentation/uv_scroller_water.hpp"
#include "presentation_world.hpp"

namespace velkaro::test {
namespace {

// A turn of -60 degrees about z is stored as 60 about -z, so the angle alone loses the direction.
// The sign comes from comparing the stored axis with the expected one.
float turned_degrees(const Quat& q, const Vec3& axis) {
    return glm::degrees(glm::angle(q)) * (glm::dot(glm::axis(q), axis) < 0.f ? -1.f : 1.f);
}

class Spinning : public PresentationWorld {
protected:
    // The object is awake when the component is added, yet the axis and speed set afterwards still
    // count because the spinner starts with the next frame. The object's name matters too, as it
    // appears in the logged line.
    rotate& spinner(const std::string& axis, float speed = 10.f) {
        auto* r = engine.create_object("Nitro Orb")->add_component<rotate>();
        r->rotate_along = axis;
        r->speed = speed;
        return *r;
    }
};

TEST_F(Spinning, AboutTheVerticalItTurnsItsSpeedEveryFrame) {
    rotate& r = spinner("y");
    frames(6);  // the first frame starts it and turns it too
    EXPECT_NEAR(turned_degrees(r.object().local_rotation(), {0, 1, 0}), 60.f, 1e-2f);
    // Stopped time changes nothing here: three more frames at 10 degrees bring 60 to 90. The turn
    // about y counts frames and not seconds.
    engine.set_time_scale(0.f);
    frames(3);
    EXPECT_NEAR(turned_degrees(r.object().local_rotation(), {0, 1, 0}), 90.f, 1e-2f);
}

TEST_F(Spinning, AboutXAndZItTurnsItsSpeedEverySecond) {
    rotate& x = spinner("x");
    rotate& minus_z = spinner("-z", 20.f);
    // 24 frames of 0.125 s, a step that binary floats hold exactly. 10 × 3 gives 30 degrees, and
    // 20 × 3 about -z gives -60 about z.
    run_for(3.f, 0.125f);
    EXPECT_NEAR(turned_degrees(x.object().local_rotation(), {1, 0, 0}), 30.f, 1e-2f);
    EXPECT_NEAR(turned_degrees(minus_z.object().local_rotation(), {0, 0, 1}), -60.f, 1e-2f);
}

TEST_F(Spinning, ABadAxisLogsItsLineEveryFrameAndTurnsNothing) {
    rotate& r = spinner("w");
    // Empties the log first, so that only lines from the three frames are counted.
    take_log_lines();
    frames(3);
    const std::vector<std::string> lines = take_log_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "please! check your cordinate for rotating for Nitro Orb"), 3);
    EXPECT_EQ(r.object().local_rotation(), Quat(1, 0, 0, 0));
}

class MovingTextures : public PresentationWorld {
protected:
    // All surfaces start on the same material object, so a component that wrote to it directly
    // would show up on the others as well.
    GameObject* surface(const std::string& name) {
        GameObject* o = engine.create_object(name);
        auto* mr = o->add_component<MeshRenderer>();
        mr->material = shared;
        return o;
    }
    // Reads through the renderer on each call, because the component may have swapped in its own
    // copy of the material by then.
    Vec2 offset(GameObject* o, const std::string& texture = "_MainTex") {
        return o->get_component<MeshRenderer>()->material->get_texture_offset(texture);
    }
    std::shared_ptr<Material> shared = std::make_shared<Material>();
};

TEST_F(MovingTextures, ScrollersMoveTheirOwnCopyByTimeAndSpeed) {
    GameObject* water = surface("River");
    water->add_component<UVScroller_water>();
    GameObject* sign = surface("Sign");
    sign->add_component<scroll_texture>();
    GameObject* belt = surface("Belt");
    auto* custom = belt->add_component<UVScroller_C>();
    custom->scrollSpeed = 2.f;
    custom->MainoffsetX = 0.5f;
    custom->MainoffsetY = -1.f;
    custom->UseCustomTex = true;
    custom->CustomTexName = "_DetailTex";
    run_for(2.f, 0.125f);
    // After 2 s this amounts to default rates of 0.05 and 0.1 a second; the sign's offset of 1
    // below means 0.5 a second.
    EXPECT_EQ(offset(water), Vec2(0.1f, 0.2f));
    EXPECT_EQ(offset(sign), Vec2(1.f, 0.f));
    // Offset is time × scrollSpeed × rate: 2 × 2 × 0.5 = 2 across and 2 × 2 × -1 = -4 down, with
    // no wrapping into 0 to 1.
    EXPECT_EQ(offset(belt, "_DetailTex"), Vec2(2.f, -4.f));
    // With a custom texture name in use, the main texture has to stay where it was.
    EXPECT_EQ(offset(belt), Vec2(0.f));
    EXPECT_TRUE(shared->texture_offsets.empty());  // the shared material is untouched
}

TEST_F(MovingTextures, AFlipBookCyclesItsTexturesAboutThreeTimesASecond) {
    GameObject* flag = surface("Flag");
    auto* book = flag->add_component<Texture_changer>();
    book->textures = {"flag_a", "flag_b", "flag_c"};
    std::vector<std::string> seen;
    for (int i = 0; i < 72; ++i) {  // 1.2 s
        frames(1);
        const std::string& now = flag->get_component<MeshRenderer>()->material->texture;
        // Only changes are recorded. At about three a second they fall near 0.33, 0.67 and 1 s,
        // and the next would come after the 1.2 s, so the list ends with the return to the first
        // texture.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"flag_a", "flag_b", "flag_c", "flag_a"}));
    EXPECT_TRUE(shared->texture.empty());
}

TEST_F(MovingTextures, AFlipBookWithoutTexturesLeavesTheSurfaceAlone) {
    GameObject* flag = surface("Flag");
    flag->add_component<Texture_changer>();
    frames(5);
    // Compares the pointers: with no textures to show, not even a copy of the material may be
    // made.
    EXPECT_EQ(flag->get_component<MeshRenderer>()->material, shared);
}

TEST_F(MovingTextures, TheSkyTurnsAtADrawnSpeedWithinBounds) {
    auto sky = std::make_shared<Material>();
    render_settings().skybox = sky;
    auto* turner = engine.create_object("Sky")->add_component<sky_box_rotation>();
    turner->speed = 50.f;  // the scene's value gives way to the drawn one
    run_for(2.f, 0.125f);
    EXPECT_GE(turner->speed, -3.5f);
    EXPECT_LE(turner->speed, 3.5f);
    // The turner must put its own copy in the render settings; turning the original would leave
    // the rotation behind in a material that others may share.
    ASSERT_NE(render_settings().skybox, sky);
    // The angle is elapsed time × speed, so a negative speed gives a negative angle here and no
    // wrapping is expected.
    EXPECT_FLOAT_EQ(render_settings().skybox->get_float("_Rotation"), 2.f * turner->speed);
    EXPECT_TRUE(sky->floats.empty());
}

class SceneryHelpers : public PresentationWorld {};

TEST_F(SceneryHelpers, APaintButtonGivesItsMaterialToEveryPaintedObject) {
    GameObject* swatch = engine.create_object("Red Swatch");
    auto* button = swatch->add_component<Button>();
    auto* paint = swatch->add_component<Buttons>();
    paint->Mat = std::make_shared<Material>();
    GameObject* body = engine.create_object("Body");
    body->add_component<MeshRenderer>();
    // The empty entry stands for an object that is gone; the click must pass over it.
    paint->PaintObject = {body, nullptr};
    // One frame lets the paint component start before the click, so that it can be listening to
    // the button.
    frames(1);
    button->click();
    EXPECT_EQ(body->get_component<MeshRenderer>()->material, paint->Mat);
}

TEST_F(SceneryHelpers, LeavingTheParentKeepsThePlaceInTheWorld) {
    GameObject* parent = engine.create_object("Pickups");
    parent->set_local_position({10.f, 0.f, 0.f});
    GameObject* orb = engine.create_object("Orb", parent);
    orb->set_local_position({0.f, 2.f, 0.f});
    orb->add_component<disbale_parent>();
    frames(1);
    EXPECT_EQ(orb->parent(), nullptr);
    // The parent's (10, 0, 0) plus the orb's local (0, 2, 0). Had the orb kept its local place
    // instead, it would land at (0, 2, 0).
    EXPECT_EQ(orb->position(), Vec3(10.f, 2.f, 0.f));
}

TEST_F(SceneryHelpers, TheTextureNumberIsPassedOnAndTheTurnIsLogged) {
    GameObject* holder = engine.create_object("Numbers");
    holder->set_local_rotation(quat_from_euler_degrees({0.f, 45.f, 0.f}));
    auto* number = holder->add_component<texture_no>();
    holder->add_component<my_y_rotate>();
    take_log_lines();
    frames(1);
    // The whole list is compared, so the frame may log the y angle and nothing else.
    EXPECT_EQ(take_log_lines(), std::vector<std::string>{"45"});
    number->texture_is(3);  // nobody answers: nothing happens, nothing breaks
    number->obj = holder;
    number->texture_is(3);
}

// The camera is declared first because the effect is added to it. It sleeps until a test has set
// the effect and added its focusing component.
class Focus : public PresentationWorld {
protected:
    GameObject* camera = asleep("Showroom Camera");
    DepthOfField* effect = camera->add_component<DepthOfField>();
};

TEST_F(Focus, AutoFocusFollowsWhatTheCameraLooksAtAndSwitchesTheEffect) {
    // Only this test needs physics, since the auto focus finds its distance by what lies ahead of
    // the camera.
    PhysicsSystem physics{engine};
    GameObject* car = engine.create_object("Car");
    car->set_position({0.f, 0.f, 20.f});
    car->add_component<BoxCollider>()->size = {4.f, 2.f, 2.f};
    effect->focalLength = 5.f;
    auto* focus = camera->add_component<AutoDOF>();
    focus->delay = 2.f;
    camera->set_active(true);
    run_for(5.f, 0.02f);
    // The box is 2 deep about z = 20, so its near face is at 20 - 1 = 19 from the camera at the
    // origin. The 5 s leave time for the delayed focus to settle.
    EXPECT_NEAR(effect->focalLength, 19.f, 0.1f);  // the near face of the car
    // No frame runs between these switches and their checks, so the effect must follow the
    // component at once.
    focus->set_enabled(false);
    EXPECT_FALSE(effect->enabled());
    focus->set_enabled(true);
    EXPECT_TRUE(effect->enabled());
}

TEST_F(Focus, AutoFocusOnADisabledEffectSwitchesItselfOff) {
    effect->set_enabled(false);
    auto* focus = camera->add_component<AutoDOF>();
    camera->set_active(true);
    frames(1);
    EXPECT_FALSE(focus->enabled());
    EXPECT_FALSE(effect->enabled());
}

TEST_F(Focus, ThePingPongFocusSwingsBetweenItsTwoDistances) {
    effect->focalLength = 3.f;
    auto* swing = camera->add_component<lerpDOF>();
    swing->damping = 2.f;
    camera->set_active(true);
    // The starting distance is taken from the effect as the camera wakes, so focalLength has to be
    // set before that.
    EXPECT_EQ(swing->startFL, 3.f);
    // The gap of 5 shrinks roughly as 5 × e^(-2t) at damping 2 and reaches 0.25 at ln(20) / 2,
    // about 1.5 s. The two ends then change places, and by 2 s the focus is already heading back
    // to 3.
    run_for(2.f);  // within 0.25 of 8 after about 1.5 s
    EXPECT_EQ(swing->lerpTo, 3.f);
    EXPECT_EQ(swing->startFL, 8.f);
    EXPECT_GT(effect->focalLength, 4.f);
    run_for(1.f);
    EXPECT_LT(effect->focalLength, 4.f);  // on its way back
    // With the swing turned off, the next arrival ends the motion and the component disables
    // itself instead of turning back.
    swing->PingPong = false;
    run_for(10.f);
    EXPECT_FALSE(swing->enabled());
}

}  // namespace
}  // namespace velkaro::test
