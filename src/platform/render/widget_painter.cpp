#include "platform/render/widget_painter.hpp"

#include <algorithm>

#include "platform/assets.hpp"
#include "platform/game_object.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

const glm::vec4 track_color{0.2f, 0.2f, 0.2f, 0.9f};
const glm::vec4 fill_color{0.85f, 0.85f, 0.85f, 1.f};
const glm::vec4 handle_color{1.f, 1.f, 1.f, 1.f};
const glm::vec4 check_color{0.2f, 0.75f, 0.3f, 1.f};

glm::vec4 button_tint(const Button& button, const Component* held) {
    if (!button.interactable) return button.disabled_color;
    return held == &button ? button.pressed_color : button.normal_color;
}

ImageFill fill_of(const velkaro::Image& image) {
    switch (image.fill_method) {
        case velkaro::FillMethod::None: return {FillMethod::horizontal, 1.f};
        case velkaro::FillMethod::Horizontal: return {FillMethod::horizontal, image.fill_amount};
        case velkaro::FillMethod::Vertical: return {FillMethod::vertical, image.fill_amount};
        case velkaro::FillMethod::Radial: return {FillMethod::radial, image.fill_amount};
    }
    return {};
}

HorizontalAlign align_of(TextAlign alignment) {
    switch (alignment) {
        case TextAlign::Left: return HorizontalAlign::left;
        case TextAlign::Center: return HorizontalAlign::center;
        case TextAlign::Right: return HorizontalAlign::right;
    }
    return HorizontalAlign::center;
}

// A dimmed look for controls that cannot be used.
glm::vec4 usable(glm::vec4 color, bool interactable) {
    return interactable ? color : glm::vec4(glm::vec3(color) * 0.6f, color.a * 0.6f);
}

void paint_slider(const Slider& slider, const UiRect& rect) {
    const float span = slider.max_value - slider.min_value;
    const float along = span > 0.f ? std::clamp((slider.value() - slider.min_value) / span, 0.f, 1.f) : 0.f;
    const float track_height = rect.height * 0.4f;
    const UiRect track{rect.x, rect.y + (rect.height - track_height) * 0.5f, rect.width, track_height};
    draw_ui_rect(track, usable(track_color, slider.interactable), track_height * 0.5f);
    draw_ui_rect({track.x, track.y, track.width * along, track.height}, usable(fill_color, slider.interactable),
                 track_height * 0.5f);
    const float handle = rect.height;
    draw_ui_rect({rect.x + rect.width * along - handle * 0.5f, rect.y, handle, handle},
                 usable(handle_color, slider.interactable), handle * 0.5f);
}

void paint_toggle(const Toggle& toggle, const UiRect& rect) {
    const float side = std::min(rect.width, rect.height);
    const UiRect box{rect.x, rect.y + (rect.height - side) * 0.5f, side, side};
    draw_ui_rect(box, usable(handle_color, toggle.interactable), side * 0.15f);
    if (toggle.is_on()) {
        const float inset = side * 0.2f;
        draw_ui_rect({box.x + inset, box.y + inset, side - 2.f * inset, side - 2.f * inset},
                     usable(check_color, toggle.interactable), side * 0.1f);
    }
}

}  // namespace

void WidgetPainter::paint(std::span<const LaidOutWidget> widgets, const Component* held) {
    for (const LaidOutWidget& widget : widgets) paint_one(widget, held);
}

void WidgetPainter::paint_one(const LaidOutWidget& widget, const Component* held) {
    const GameObject& object = *widget.object;
    const UiRect& rect = widget.rect;
    const Button* button = enabled_component<Button>(object);
    if (const auto* image = enabled_component<velkaro::Image>(object)) {
        const glm::vec4 tint = button ? button_tint(*button, held) : glm::vec4(1.f);
        const TextureId texture = image->picture ? textures_.picture(*image->picture) : TextureId::none;
        draw_ui_image(texture, rect, image->color * tint, fill_of(*image));
    } else if (button) {
        draw_ui_rect(rect, button_tint(*button, held));
    }
    if (const auto* raw = enabled_component<RawImage>(object)) {
        const TextureId texture = raw->texture.empty() ? TextureId::none : textures_.texture(raw->texture);
        draw_ui_image(texture, rect, raw->color);
    }
    if (const auto* slider = enabled_component<Slider>(object)) paint_slider(*slider, rect);
    if (const auto* toggle = enabled_component<Toggle>(object)) paint_toggle(*toggle, rect);
    if (const auto* label = enabled_component<TextLabel>(object)) {
        TextStyle style;
        style.size = float(label->font_size) * widget.scale;
        style.color = label->color;
        style.horizontal = align_of(label->alignment);
        style.vertical = VerticalAlign::middle;
        style.wrap = true;
        draw_ui_text(label->text, rect, style);
    }
}

}  // namespace velkaro::render
