/*
 * Turns laid-out widgets into draw calls on the interface layer, in list order, so later ones
 * cover earlier ones. paint_one looks up the enabled components of an object, derives the button's
 * state from the held and hovered controls, and hands over to the panel, slider, toggle, image or
 * text drawing. The painter keeps no widget state between frames; looks follow from the components
 * and those two pointers. Style sizes are reference pixels multiplied by the widget's scale, and y
 * grows downwards here.
 */
#include "platform/render/widget_painter.hpp"

#include <algorithm>

#include <imgui.h>
#include <glm/geometric.hpp>

#include "platform/accessibility.hpp"
#include "platform/assets.hpp"
#include "platform/game_object.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

// The controls' own colours (docs/look.md): a dark track, the brand gold
// for what is filled or on, a white knob.
const glm::vec4 track_color{0.06f, 0.09f, 0.15f, 0.85f};
const glm::vec4 fill_color{1.f, 0.76f, 0.1f, 1.f};
const glm::vec4 knob_color{1.f, 1.f, 1.f, 1.f};
const glm::vec4 on_color{0.12f, 0.75f, 0.35f, 1.f};
const glm::vec4 off_color{0.36f, 0.42f, 0.5f, 1.f};

// Moves each channel the share `by` of its way to white and keeps alpha: 0.5 by 0.2 becomes 0.6.
glm::vec4 lighter(glm::vec4 c, float by) { return {glm::vec3(c) + (glm::vec3(1.f) - glm::vec3(c)) * by, c.a}; }
glm::vec4 darker(glm::vec4 c, float by) { return {glm::vec3(c) * (1.f - by), c.a}; }
// Weighs the channels by perceived brightness, keeps a quarter of the original hue, then dims and
// thins the result. Opaque white comes out as 0.8 grey with alpha 0.7.
glm::vec4 greyed(glm::vec4 c) {
    const float grey = glm::dot(glm::vec3(c), glm::vec3(0.3f, 0.59f, 0.11f));
    return {glm::mix(glm::vec3(grey), glm::vec3(c), 0.25f) * 0.8f, c.a * 0.7f};
}

enum class ControlState { normal, hovered, pressed, disabled };

// The order decides: a button that cannot be used looks disabled even while held, and a held one
// stays pressed even when the pointer is over something else.
ControlState state_of(const Button& button, const Component* held, const Component* hovered) {
    if (!button.interactable) return ControlState::disabled;
    if (held == &button) return ControlState::pressed;
    return hovered == &button ? ControlState::hovered : ControlState::normal;
}

// Hovered shares the normal colour, so a button without a PanelStyle does not change under the
// pointer; the hover look is made in paint_panel.
glm::vec4 button_tint(const Button& button, ControlState state) {
    switch (state) {
        case ControlState::disabled: return button.disabled_color;
        case ControlState::pressed: return button.pressed_color;
        default: return button.normal_color;
    }
}

ImageFill fill_of(const velkaro::Image& image) {
    switch (image.fill_method) {
        // No fill method means the whole picture, whatever fill_amount says.
        case velkaro::FillMethod::None: return {FillMethod::horizontal, 1.f};
        case velkaro::FillMethod::Horizontal:
            // In a mirrored interface a horizontal bar grows from the right, in step with the
            // mirrored layout and text.
            return {interface_mirrored() ? FillMethod::horizontal_from_right : FillMethod::horizontal,
                    image.fill_amount};
        case velkaro::FillMethod::Vertical: return {FillMethod::vertical, image.fill_amount};
        case velkaro::FillMethod::Radial: return {FillMethod::radial, image.fill_amount};
    }
    return {};
}

// Left and right trade places when the interface is mirrored; centre stays.
HorizontalAlign align_of(TextAlign alignment) {
    const bool mirrored = interface_mirrored();
    switch (alignment) {
        case TextAlign::Left: return mirrored ? HorizontalAlign::right : HorizontalAlign::left;
        case TextAlign::Center: return HorizontalAlign::center;
        case TextAlign::Right: return mirrored ? HorizontalAlign::left : HorizontalAlign::right;
    }
    return HorizontalAlign::center;
}

// A styled face: shadow, shaded body, a light top edge, an outline. Pressed
// faces sit lower and darker with less shadow; hovered ones are a little
// brighter, and their outline (a tile's rim) lights up in full.
void paint_panel(const PanelStyle& style, UiRect rect, glm::vec4 color, ControlState state, float scale,
                 ImageFill fill) {
    const float radius = style.corner_radius * scale;
    float shadow = style.shadow * scale;
    glm::vec4 outline = style.outline;
    if (state == ControlState::pressed) {
        // Two reference pixels down; paint_one moves the label of a held button by the same
        // amount.
        rect.y += 2.f * scale;
        shadow *= 0.4f;
        color = darker(color, 0.12f);
    }
    if (state == ControlState::hovered) {
        color = lighter(color, 0.12f);
        // An outline with zero alpha stays invisible, so hovering does not give a rim to a style
        // that has none.
        outline.a = outline.a > 0.f ? 1.f : 0.f;
    }
    if (state == ControlState::disabled) color = greyed(color);
    // Partial fills cut the rectangle itself, so the shadow, gloss and outline below follow the
    // filled part. Width 200 at 0.25 from the right shows 50 pixels and moves x by 150.
    if (fill.method == FillMethod::horizontal || fill.method == FillMethod::horizontal_from_right) {
        const float shown = rect.width * std::clamp(fill.amount, 0.f, 1.f);
        if (fill.method == FillMethod::horizontal_from_right) rect.x += rect.width - shown;
        rect.width = shown;
    }
    if (fill.method == FillMethod::vertical) {
        const float shown = rect.height * std::clamp(fill.amount, 0.f, 1.f);
        // Fills from the bottom up: with height 100 at 0.3 the top edge moves down by 70.
        rect.y += rect.height - shown;
        rect.height = shown;
    }
    // An empty fill draws nothing, not even a shadow or outline.
    if (rect.width <= 0.f || rect.height <= 0.f) return;
    if (color.a <= 0.f) {  // a bare ring
        draw_ui_outline(rect, outline, radius, style.outline_width * scale);
        return;
    }
    UiRect dropped = rect;
    dropped.x += style.shadow_offset.x * scale;
    // The style's offset counts y upwards while window y grows downwards, hence the minus.
    dropped.y -= style.shadow_offset.y * scale;
    draw_ui_shadow(dropped, radius, shadow, 0.45f * color.a);
    const float gloss = std::clamp(style.gloss, 0.f, 1.f);
    // Gloss sets how strong the shading is: at 1 the two ends are 35% lighter and 30% darker, and
    // at 0 the face is flat.
    if (gloss > 0.f) draw_ui_gradient(rect, lighter(color, gloss * 0.35f), darker(color, gloss * 0.3f), radius);
    else draw_ui_rect(rect, color, radius);
    // Faces of 8 reference pixels or less are too low for the strip. It is drawn narrower by the
    // corner radius, half on each side, to keep off the rounded corners.
    if (gloss > 0.f && rect.height > 8.f * scale) {
        // The lit top edge of a raised face.
        draw_ui_rect({rect.x + radius * 0.5f, rect.y + 1.f * scale, rect.width - radius, 2.f * scale},
                     {1.f, 1.f, 1.f, 0.22f * gloss * color.a}, scale);
    }
    // Drawn last so that neither body nor gloss covers it.
    draw_ui_outline(rect, outline, radius, style.outline_width * scale);
}

void paint_slider(const Slider& slider, const UiRect& rect, float scale) {
    const float span = slider.max_value - slider.min_value;
    // The share of the range that is filled: value 2.5 in 0..10 gives 0.25. An empty or reversed
    // range gives 0 instead of a division by zero.
    const float along = span > 0.f ? std::clamp((slider.value() - slider.min_value) / span, 0.f, 1.f) : 0.f;
    const float track_height = std::max(rect.height * 0.36f, 4.f);
    const UiRect track{rect.x, rect.y + (rect.height - track_height) * 0.5f, rect.width, track_height};
    const auto usable = [&](glm::vec4 c) { return slider.interactable ? c : greyed(c); };
    draw_ui_rect(track, usable(track_color), track_height * 0.5f);
    // At least as wide as it is high, so the rounded ends keep their shape at the lowest value.
    draw_ui_gradient({track.x, track.y, std::max(track.width * along, track_height), track.height},
                     usable(lighter(fill_color, 0.2f)), usable(darker(fill_color, 0.15f)), track_height * 0.5f);
    const float knob = rect.height * 1.1f;
    // Centred on the value, so at both ends half the knob stands out past the track. With a height
    // of 40 the knob is 44 and also reaches 2 pixels above and below the rectangle.
    const UiRect knob_rect{rect.x + rect.width * along - knob * 0.5f, rect.y + (rect.height - knob) * 0.5f, knob, knob};
    draw_ui_shadow({knob_rect.x, knob_rect.y + 2.f * scale, knob, knob}, knob * 0.5f, 5.f * scale);
    draw_ui_rect(knob_rect, usable(knob_color), knob * 0.5f);
    draw_ui_outline(knob_rect, {0.f, 0.f, 0.f, 0.15f}, knob * 0.5f, 1.5f * scale);
}

// A switch: a pill track, green when on, with the knob at its end.
void paint_toggle(const Toggle& toggle, const UiRect& rect, float scale) {
    // Keeps the 2:1 pill inside the rectangle: 60x40 gives a height of 30 and a 60x30 track.
    const float height = std::min(rect.height, rect.width * 0.5f);
    const UiRect track{rect.x, rect.y + (rect.height - height) * 0.5f, height * 2.f, height};
    const glm::vec4 body = toggle.is_on() ? on_color : off_color;
    draw_ui_rect(track, toggle.interactable ? body : greyed(body), height * 0.5f);
    // Leaves a margin of 3 reference pixels all round. In a 60x30 track at scale 1 the knob is 24
    // wide and sits 3 from the left when off, 33 when on.
    const float knob = height - 6.f * scale;
    const float x = toggle.is_on() ? track.x + track.width - knob - 3.f * scale : track.x + 3.f * scale;
    draw_ui_rect({x, track.y + 3.f * scale, knob, knob}, toggle.interactable ? knob_color : greyed(knob_color),
                 knob * 0.5f);
}

}  // namespace

TextStyle label_style(const TextLabel& label, float scale) {
    TextStyle style;
    // The player's text size; where that does not fit, the text may come
    // back down to the floor of its own size, no further.
    const float text_scale = accessibility().text_scale();
    style.size = float(label.font_size) * scale * text_scale;
    // The share is taken of the enlarged size, so dividing by the text scale brings the floor back
    // to the label's own size: font size 20 at text scale 2 starts at 40 and may shrink to 20
    // times shrink_floor. A text scale below 1 counts as 1, so the share does not rise above the
    // floor.
    style.smallest_share = shrink_floor / std::max(text_scale, 1.f);
    style.color = label.color;
    style.horizontal = align_of(label.alignment);
    style.vertical = VerticalAlign::middle;
    style.wrap = true;
    style.shrink = true;
    style.face = label.face == TextFace::Display ? FontFace::display : FontFace::text;
    style.slant = label.slant;
    style.shadow = label.shadow;
    return style;
}

void WidgetPainter::paint(std::span<const LaidOutWidget> widgets, const Component* held, const Component* hovered) {
    for (const LaidOutWidget& widget : widgets) paint_one(widget, held, hovered);
}

// One object may carry several components; they are layered as dimming, face, raw image, slider,
// toggle, then text.
void WidgetPainter::paint_one(const LaidOutWidget& widget, const Component* held, const Component* hovered) {
    const GameObject& object = *widget.object;
    const UiRect& rect = widget.rect;
    if (const auto* modal = enabled_component<ModalPanel>(object)) {
        // The dimming covers the whole display, not the panel's rectangle, and comes first so that
        // the panel's own face is not darkened.
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        draw_ui_rect({0.f, 0.f, screen.x, screen.y}, modal->dim);
    }
    const Button* button = enabled_component<Button>(object);
    const ControlState state = button ? state_of(*button, held, hovered) : ControlState::normal;
    const PanelStyle* style = enabled_component<PanelStyle>(object);
    if (const auto* image = enabled_component<velkaro::Image>(object)) {
        const glm::vec4 tint = button ? button_tint(*button, state) : glm::vec4(1.f);
        if (style) {
            // Passes the normal colour, not the tint, because paint_panel works out the pressed,
            // hovered and disabled looks from the state itself; the tint would apply them twice.
            paint_panel(*style, rect, image->color * (button ? button->normal_color : glm::vec4(1.f)), state,
                        widget.scale, fill_of(*image));
        } else {
            const TextureId texture = image->picture ? textures_.picture(*image->picture) : TextureId::none;
            draw_ui_image(texture, rect, image->color * tint, fill_of(*image));
        }
    } else if (button) {
        if (style) paint_panel(*style, rect, button->normal_color, state, widget.scale, {});
        else draw_ui_rect(rect, button_tint(*button, state));
    }
    if (const auto* raw = enabled_component<RawImage>(object)) {
        const TextureId texture = raw->texture.empty() ? TextureId::none : textures_.texture(raw->texture);
        draw_ui_image(texture, rect, raw->color);
    }
    if (const auto* slider = enabled_component<Slider>(object)) paint_slider(*slider, rect, widget.scale);
    if (const auto* toggle = enabled_component<Toggle>(object)) paint_toggle(*toggle, rect, widget.scale);
    if (const auto* label = enabled_component<TextLabel>(object)) {
        TextStyle text = label_style(*label, widget.scale);
        // A label on a pressed face goes down with it.
        UiRect at = rect;
        // The label is usually a child of the button, so its look depends on the direct parent; a
        // button further up has no effect.
        if (const GameObject* parent = object.parent()) {
            const auto* face = enabled_component<Button>(*parent);
            if (face && held == face && enabled_component<PanelStyle>(*parent)) at.y += 2.f * widget.scale;
            // Fades the text along with the greyed face.
            if (face && !face->interactable) text.color.a *= 0.6f;
        }
        draw_ui_text(label->text, at, text);
    }
}

}  // namespace velkaro::render
