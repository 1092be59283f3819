#include "presentation/high_contrast_hud.hpp"

#include <algorithm>

#include "platform/accessibility.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace velkaro {

VELKARO_COMPONENT(high_contrast_hud);

namespace {

constexpr Color near_black{0.02f, 0.03f, 0.06f, 1.f};
constexpr Color white{1.f, 1.f, 1.f, 1.f};
constexpr Color bright_yellow{1.f, 0.9f, 0.2f, 1.f};
constexpr float thick_outline = 3.f;
constexpr float min_outlined_height = 24.f;  // reference pixels

float luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
bool is_dark(const Color& c) { return luminance(c) < 0.35f; }
bool is_gold(const Color& c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.45f; }

}  // namespace

void high_contrast_hud::follow_setting() {
    const bool wanted = accessibility().high_contrast;
    if (wanted == applied_) return;
    if (wanted) apply();
    else restore();
    applied_ = wanted;
}

// Everything below the canvas, shown or not yet, except the panels that take
// the screen: they are cards of their own, not the HUD over the world.
void high_contrast_hud::collect(GameObject& object) {
    if (object.get_component<ModalPanel>()) return;
    if (auto* image = object.get_component<Image>(); image && image->fill_method == FillMethod::None) {
        auto* style = object.get_component<PanelStyle>();
        // A plain image only counts as a plate when it is see-through dark: pictures and bars keep their look.
        if (style || (image->color.a < 1.f && is_dark(image->color)))
            plates_.push_back(
                {image, style, image->color, style ? style->outline : Color{}, style ? style->outline_width : 0.f});
    }
    if (auto* label = object.get_component<TextLabel>()) words_.push_back({label, label->color, label->shadow});
    for (const auto& child : object.children()) collect(*child);
}

void high_contrast_hud::apply() {
    plates_.clear();
    words_.clear();
    for (const auto& child : object().children()) collect(*child);
    for (const Plate& plate : plates_) {
        Image* image = plate.image.get();
        if (!image) continue;
        PanelStyle* style = plate.style.get();
        if (plate.color.a <= 0.f) {  // a bare ring stays one, only thicker
            if (style) style->outline_width = std::max(style->outline_width, thick_outline + 1.f);
            continue;
        }
        const bool dark = is_dark(plate.color);
        image->color = dark ? near_black : Color{plate.color.r, plate.color.g, plate.color.b, 1.f};
        // A thin track (a bar's well) would be all rim: it only turns solid.
        const auto* rect = image->object().get_component<UiRect>();
        if (style && (!rect || rect->size.y >= min_outlined_height)) {
            style->outline = dark ? white : near_black;
            style->outline_width = std::max(style->outline_width, thick_outline);
        }
    }
    for (const Words& words : words_) {
        TextLabel* label = words.label.get();
        if (!label) continue;
        if (is_dark(words.color)) {
            label->color = {0.f, 0.f, 0.f, 1.f};
            continue;
        }
        label->color = is_gold(words.color) ? bright_yellow : white;
        label->shadow = true;
    }
}

void high_contrast_hud::restore() {
    for (const Plate& plate : plates_) {
        if (Image* image = plate.image.get()) image->color = plate.color;
        if (PanelStyle* style = plate.style.get()) {
            style->outline = plate.outline;
            style->outline_width = plate.outline_width;
        }
    }
    for (const Words& words : words_)
        if (TextLabel* label = words.label.get()) {
            label->color = words.color;
            label->shadow = words.shadow;
        }
    plates_.clear();
    words_.clear();
}

}  // namespace velkaro
