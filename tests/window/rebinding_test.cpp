// The player's own controls: a key or pad button bound to an action takes it
// from whoever had it, reset brings the defaults back, the store keeps them
// for the next run, and the car answers the new key and not the old.
#include <gtest/gtest.h>

#include <vector>

#include "platform/control_bindings.hpp"
#include "platform/render/input_mapping.hpp"
#include "platform/store/prefs_store.hpp"
#include "platform/store/stored_bindings.hpp"
#include "support/fresh_run.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// The fixture's bindings are an object apart from the shared ones behind control_bindings(). The
// last test changes the shared ones, since InputMapper is given no bindings of its own.
class Rebinding : public test::FreshRun {
protected:
    ControlBindings bindings;
};

TEST_F(Rebinding, AKeyTakenFromAnotherActionHandsItTheOldOne) {
    EXPECT_TRUE(bindings.is_default());
    // Throttle starts on W and steer left on A. The call answers with the action that lost its
    // key, and the two swap: throttle gets A, steer left gets W.
    const auto clash = bindings.bind_key(DriveAction::throttle, "a");  // steer left's key
    ASSERT_TRUE(clash.has_value());
    EXPECT_EQ(*clash, DriveAction::steer_left);
    EXPECT_EQ(bindings.key(DriveAction::throttle), "a");
    EXPECT_EQ(bindings.key(DriveAction::steer_left), "w") << "the swap leaves no action without a key";
    EXPECT_EQ(bindings.action_of_key("a"), DriveAction::throttle);
    EXPECT_FALSE(bindings.is_default());

    // An empty answer means that no other action had to give anything up.
    EXPECT_FALSE(bindings.bind_key(DriveAction::nitro, "n").has_value()) << "a free key clashes with nothing";
    EXPECT_FALSE(bindings.bind_key(DriveAction::nitro, "n").has_value()) << "nor does its own key again";
    EXPECT_EQ(bindings.key(DriveAction::nitro), "n");
    // Left shift was nitro's default key. Moving nitro to N leaves it without an owner, as a free
    // key brings no swap.
    EXPECT_FALSE(bindings.action_of_key("left shift").has_value());

    // Pad buttons swap as keys do, in a set of their own: nitro goes from X to A, and the
    // handbrake from A to X. The "a" here has nothing to do with the key A that throttle holds.
    const auto pad_clash = bindings.bind_pad(DriveAction::nitro, "a");
    ASSERT_TRUE(pad_clash.has_value());
    EXPECT_EQ(*pad_clash, DriveAction::handbrake);
    EXPECT_EQ(bindings.pad(DriveAction::handbrake), "x");

    // One reset covers both keys and pad buttons.
    bindings.reset();
    EXPECT_TRUE(bindings.is_default());
    EXPECT_EQ(bindings.key(DriveAction::throttle), "w");
    EXPECT_EQ(bindings.pad(DriveAction::nitro), "x");
}

TEST_F(Rebinding, TheMenusKeysCannotBeTaken) {
    for (const char* key : {"escape", "return", "tab", "up", "left", ""}) {
        // A refused key answers with the very action that asked for it and leaves its binding
        // alone. A caller can so tell three results apart: empty for done, another action for a
        // swap, the same action for a refusal. The empty name is refused as well.
        const auto answer = bindings.bind_key(DriveAction::pause, key);
        EXPECT_EQ(answer, DriveAction::pause) << key;
        EXPECT_EQ(bindings.key(DriveAction::pause), "p") << key;
    }
    for (const char* button : {"b", "back"}) {
        EXPECT_EQ(bindings.bind_pad(DriveAction::handbrake, button), DriveAction::handbrake) << button;
        EXPECT_EQ(bindings.pad(DriveAction::handbrake), "a") << button;
    }
}

TEST_F(Rebinding, TheBindingsComeBackAfterARestart) {
    test::TempDir folder;
    const auto file = folder.path() / "prefs.sqlite";
    {
        // The inner scope ends the first store before the second opens the same file, so what is
        // restored comes from the file.
        PrefsStore store(file);
        bindings.bind_key(DriveAction::throttle, "i");
        bindings.bind_key(DriveAction::brake, "w");  // free again once throttle moved to I
        bindings.bind_pad(DriveAction::nitro, "rightshoulder");
        save_bindings(store, bindings);
    }
    PrefsStore reopened(file);
    ControlBindings restored;
    load_bindings(reopened, restored);
    // Going through the whole table also checks the actions that were left on their defaults.
    for (const DriveActionInfo& info : drive_actions) {
        EXPECT_EQ(restored.key(info.action), bindings.key(info.action)) << info.id;
        EXPECT_EQ(restored.pad(info.action), bindings.pad(info.action)) << info.id;
    }
    EXPECT_EQ(restored.key(DriveAction::brake), "w");

    // A store written by hand with a menu key loses nothing else.
    reopened.set_string("binding_key_nitro", "escape");
    // Loading goes over bindings that are already filled. The refused key leaves nitro on left
    // shift, its default, while throttle still gets its stored I.
    load_bindings(reopened, restored);
    EXPECT_EQ(restored.key(DriveAction::nitro), "left shift");
    EXPECT_EQ(restored.key(DriveAction::throttle), "i");
}

TEST_F(Rebinding, TheWindowsInputFollowsTheNewKeysAndButtons) {
    control_bindings().bind_key(DriveAction::throttle, "i");
    control_bindings().bind_key(DriveAction::handbrake, "h");
    control_bindings().bind_pad(DriveAction::throttle, "a");  // handbrake's: it takes the right trigger
    render::InputMapper mapper;
    InputState state;
    // Each call is one frame holding a single event. The previous frame is ended first, so
    // get_button_down and get_button_up tell only of this event. Event names come capitalised
    // ("I") while bindings are in lower case ("i"), and the mapper has to match them all the same.
    const auto frame = [&](render::InputEventKind kind, const char* name, float value = 0.f) {
        render::InputEvent e;
        e.kind = kind;
        e.name = name;
        e.value = value;
        state.end_frame();
        const render::InputEvent events[] = {e};
        mapper.update(state, events, 720.f);
    };
    using K = render::InputEventKind;
    frame(K::key_down, "W");
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 0.f) << "the old key drives nothing";
    frame(K::key_up, "W");
    frame(K::key_down, "I");
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 1.f);
    frame(K::key_up, "I");
    frame(K::key_down, "Up");
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 1.f) << "the arrows always drive";
    frame(K::key_up, "Up");
    frame(K::key_down, "Space");
    EXPECT_FALSE(state.get_button("Jump"));
    frame(K::key_up, "Space");
    frame(K::key_down, "H");
    EXPECT_TRUE(state.get_button_down("Jump"));
    // Rebound while held: letting go still lets go of what it pressed.
    control_bindings().bind_key(DriveAction::handbrake, "j");
    // No action owns H by now, so the bindings alone could not tell which button this release
    // belongs to.
    frame(K::key_up, "H");
    EXPECT_FALSE(state.get_button("Jump"));

    frame(K::controller_button_down, "a");
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 1.f) << "A now drives forward";
    EXPECT_FALSE(state.get_button("Jump"));
    frame(K::controller_button_up, "a");
    // 0.6 is past half way and counts as a press; the fall to 0.1 below counts as the release.
    frame(K::controller_axis, "righttrigger", 0.6f);
    EXPECT_FLOAT_EQ(state.get_axis("Vertical"), 0.f) << "the right trigger went to the handbrake";
    EXPECT_TRUE(state.get_button_down("Jump")) << "pulled past half way, a trigger presses what it is bound to";
    frame(K::controller_axis, "righttrigger", 0.1f);
    EXPECT_TRUE(state.get_button_up("Jump"));
}

}  // namespace
}  // namespace velkaro
