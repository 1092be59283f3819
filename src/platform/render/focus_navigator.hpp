// The keyboard's and the gamepad's way through the interface: one focused
// control (a pressable button, toggle or slider on screen) at a time.
// The arrows, the d-pad and the left stick move the focus to the nearest
// control that way, Tab and Shift+Tab go through them in drawing order,
// Return, Space and the pad's A press it; on a focused slider left and right
// move its value, on a focused toggle they flip it. The pad's shoulder
// buttons press the screen's page arrows. The focus starts on the screen's
// main action and goes back to where it was when a panel over it closes.
// While the player drives, with no panel over the road, it stands aside so
// the arrows and Space steer the car (only the grid's start button takes it). Moving the pointer hides the focus
// until the next key or pad press.
#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine.hpp"
#include "platform/handle.hpp"
#include "platform/render/widget_layout.hpp"

namespace velkaro::render {

enum class FocusMove { none, up, down, left, right, next, previous, press, page_back, page_on };

// What this frame's keys and pad ask of the focus.
FocusMove focus_move_of(const InputState& input);

// The control that stands nearest `from` in the direction of `move` (up,
// down, left or right), preferring those straight ahead; -1 when there is none.
int nearest_that_way(const std::vector<UiRect>& controls, const UiRect& from, FocusMove move);

class FocusNavigator final : public EngineSystem {
public:
    // Takes part in the engine's frames while it lives.
    explicit FocusNavigator(Engine& engine);
    ~FocusNavigator() override;
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    // The navigator of this run, if one lives.
    static FocusNavigator* current();

    // After the frame's updates, while its presses are still known.
    void frame_end(float real_dt) override;

    // The focused control's object, if any.
    GameObject* focused() const;
    // Whether the focus is drawn: after a key or pad press, not after the pointer moved.
    bool shown() const { return shown_ && focused() != nullptr; }

    // Moves the focus as the keys would; false when nothing could take it.
    bool apply(FocusMove move);

private:
    struct Control {
        GameObject* object;
        UiRect rect;
    };
    std::vector<Control> controls() const;
    void settle(const std::vector<Control>& controls);
    void focus(GameObject* object);
    bool press(GameObject& object, FocusMove move);
    bool page(const std::vector<Control>& controls, FocusMove move);

    Engine& engine_;
    Ref<GameObject> focused_;
    Ref<GameObject> paged_tab_;             // the tab the shoulders last turned to
    std::vector<Ref<GameObject>> earlier_;  // focused before, newest last
    glm::vec2 last_pointer_{0.f};
    bool pointer_known_ = false;  // where the pointer rests when the game starts is no move
    bool shown_ = true;
};

}  // namespace velkaro::render
