// Interface widgets. Every widget sits in a UI rectangle laid out against the
// canvas's reference resolution; the window scales it to the screen.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"
#include "platform/wiring.hpp"

namespace velkaro {

// The root of an interface tree.
class Canvas final : public Component {
public:
    Vec2 reference_resolution{1280, 720};
    int sort_order = 0;
    static void describe(Description<Canvas>& d) {
        d.field("reference_resolution", &Canvas::reference_resolution).field("sort_order", &Canvas::sort_order);
    }
};

// Where a widget stands: its anchor point inside the parent rectangle (0..1),
// its offset from there and its size in reference pixels, and its own pivot.
class UiRect final : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0};
    Vec2 size{100, 30};
    Vec2 pivot{0.5f, 0.5f};
    static void describe(Description<UiRect>& d) {
        d.field("anchor", &UiRect::anchor)
            .field("position", &UiRect::position)
            .field("size", &UiRect::size)
            .field("pivot", &UiRect::pivot);
    }
};

enum class TextAlign { Left, Center, Right };

// The game's two type faces: a condensed display face for titles and
// numbers, a clean text face for the rest. Both carry the icon glyphs.
enum class TextFace { Text, Display };

// A line of text in its box. Text that does not fit wraps at spaces and
// shrinks, down to a floor; a word is never broken.
class TextLabel final : public Component {
public:
    std::string text;
    int font_size = 24;
    Color color{1, 1, 1, 1};
    TextAlign alignment = TextAlign::Center;
    bool right_to_left = false;  // already shaped and ordered for display
    TextFace face = TextFace::Text;
    float slant = 0.f;    // leans the glyphs right by this share of their height
    bool shadow = false;  // a soft drop shadow, for text over the world
    static void describe(Description<TextLabel>& d) {
        d.field("text", &TextLabel::text)
            .field("font_size", &TextLabel::font_size)
            .field("color", &TextLabel::color)
            .field("alignment", &TextLabel::alignment)
            .field("right_to_left", &TextLabel::right_to_left)
            .field("face", &TextLabel::face)
            .field("slant", &TextLabel::slant)
            .field("shadow", &TextLabel::shadow);
    }
};

// How a plain panel or button face is drawn: rounded corners, a soft shadow
// beneath, a light top edge, an outline. Sizes are reference pixels.
class PanelStyle final : public Component {
public:
    float corner_radius = 12.f;
    float shadow = 0.f;  // how far the shadow spreads (0: none)
    Vec2 shadow_offset{0, -4};
    float gloss = 0.f;  // 0..1, strength of the highlight over the upper half
    Color outline{0, 0, 0, 0};
    float outline_width = 0.f;
    static void describe(Description<PanelStyle>& d) {
        d.field("corner_radius", &PanelStyle::corner_radius)
            .field("shadow", &PanelStyle::shadow)
            .field("shadow_offset", &PanelStyle::shadow_offset)
            .field("gloss", &PanelStyle::gloss)
            .field("outline", &PanelStyle::outline)
            .field("outline_width", &PanelStyle::outline_width);
    }
};

// A panel that takes the whole screen while it is shown: what its canvas
// drew before it (the HUD, the controls, the panel it came from) is neither
// drawn nor pressable, and the world beneath is dimmed.
class ModalPanel final : public Component {
public:
    Color dim{0.03f, 0.05f, 0.09f, 0.62f};
    static void describe(Description<ModalPanel>& d) { d.field("dim", &ModalPanel::dim); }
};

// The nearest modal panel shown over this widget on its canvas, if any.
const GameObject* modal_over(const GameObject& widget);

// Right-to-left languages lay the whole interface out mirrored: each widget's
// anchor, offset, pivot and movement reflected left to right, its text
// aligned to the other side and its bars filled from the right.
void set_interface_mirrored(bool mirrored);
bool interface_mirrored();
// Whether Arabic is the language on screen: only then does the interface
// hold Arabic glyphs, which take more room than every other script together.
void set_interface_arabic(bool arabic);
bool interface_arabic();
// A share of a width (an anchor or pivot) and an offset, as laid out now.
inline float laid_out_share(float x) { return interface_mirrored() ? 1.f - x : x; }
inline float laid_out_offset(float x) { return interface_mirrored() ? -x : x; }

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image final : public Component {
public:
    std::shared_ptr<Picture> picture;
    Color color{1, 1, 1, 1};
    FillMethod fill_method = FillMethod::None;
    float fill_amount = 1.f;  // 0..1
    static void describe(Description<Image>& d) {
        d.field("picture", &Image::picture)
            .field("color", &Image::color)
            .field("fill_method", &Image::fill_method)
            .field("fill_amount", &Image::fill_amount);
    }
};

// Shows a texture drawn at run time, such as a camera's off-screen view.
class RawImage final : public Component {
public:
    std::string texture;
    Color color{1, 1, 1, 1};
    static void describe(Description<RawImage>& d) {
        d.field("texture", &RawImage::texture).field("color", &RawImage::color);
    }
};

class Button final : public Component {
public:
    bool interactable = true;
    std::vector<Wiring> on_click;
    Color normal_color{1, 1, 1, 1};
    Color pressed_color{0.8f, 0.8f, 0.8f, 1};
    Color disabled_color{0.6f, 0.6f, 0.6f, 0.6f};

    // Runs the wiring and listeners when the button is active and pressable.
    bool click();
    void add_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void remove_all_listeners() { listeners_.clear(); }

    static void describe(Description<Button>& d) {
        d.field("interactable", &Button::interactable)
            .field("on_click", &Button::on_click)
            .field("normal_color", &Button::normal_color)
            .field("pressed_color", &Button::pressed_color)
            .field("disabled_color", &Button::disabled_color);
    }

private:
    std::vector<std::function<void()>> listeners_;
};

class Slider final : public Component {
public:
    float min_value = 0.f;
    float max_value = 1.f;
    bool whole_numbers = false;
    bool interactable = true;
    std::vector<Wiring> on_value_changed;  // gets the new value

    float value() const { return value_; }
    // Clamps into the range and tells the wiring and listeners when it changed.
    void set_value(float v);
    // Sets the value without telling anyone (what a scene file does).
    void set_value_quietly(float v) { value_ = clamp(v); }
    void add_listener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    static void describe(Description<Slider>& d);

private:
    float clamp(float v) const;
    float value_ = 0.f;
    std::vector<std::function<void(float)>> listeners_;
};

class Toggle final : public Component {
public:
    bool interactable = true;
    std::vector<Wiring> on_value_changed;

    bool is_on() const { return is_on_; }
    void set_is_on(bool on);
    // Sets it without telling anyone (a panel showing what is stored).
    void set_is_on_quietly(bool on) { is_on_ = on; }
    void add_listener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

    static void describe(Description<Toggle>& d);

private:
    bool is_on_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace velkaro

VELKARO_ENUM(velkaro::TextAlign, "Left", "Center", "Right")
VELKARO_ENUM(velkaro::TextFace, "Text", "Display")
VELKARO_ENUM(velkaro::FillMethod, "None", "Horizontal", "Vertical", "Radial")
