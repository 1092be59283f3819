/*
 * Both questions are answered from the live scene on each call, with nothing cached. The second
 * turns the banner into a rectangle in window pixels and stops at the first widget of the game
 * whose own rectangle overlaps it. The caller passes in whether a panel is up, and that flag
 * narrows which widgets count.
 */
#include "platform/banner_room.hpp"

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/screen.hpp"
#include "platform/ui.hpp"
#include "platform/widget_area.hpp"

namespace velkaro {

bool game_panel_takes_the_screen(const GameObject* ads) {
    // With a null `ads`, one modal panel found anywhere is enough.
    for (ModalPanel* modal : engine().find_objects_of_type<ModalPanel>())
        if (!ads || !modal->object().is_descendant_of(ads)) return true;
    return false;
}

bool banner_covers_a_control(const GameObject& banner, const GameObject& own, bool panel_up) {
    const Vec2 window(float(engine().screen().width), float(engine().screen().height));
    const auto area = widget_area(banner, window);
    // A banner with no area covers nothing.
    if (!area) return false;
    const auto overlaps = [&](const GameObject& widget) {
        const auto other = widget_area(widget, window);
        return other && other->overlaps(*area);
    };
    const auto on_a_panel = [](const GameObject& o) {
        // The walk starts at the object itself, so a control that carries the ModalPanel counts
        // too.
        for (const GameObject* up = &o; up; up = up->parent())
            if (up->get_component<ModalPanel>()) return true;
        return false;
    };
    const auto of_the_game = [&](const Component& c) {
        return c.enabled() && c.object().active_in_hierarchy() && !c.object().is_descendant_of(&own) &&
               (!panel_up || on_a_panel(c.object()));
    };
    for (const Button* b : engine().find_objects_of_type<Button>())
        if (of_the_game(*b) && overlaps(b->object())) return true;
    for (const Slider* s : engine().find_objects_of_type<Slider>())
        if (of_the_game(*s) && overlaps(s->object())) return true;
    // Images with no fill method are plain pictures, which a banner may overlap.
    for (const Image* i : engine().find_objects_of_type<Image>())
        if (i->fill_method != FillMethod::None && of_the_game(*i) && overlaps(i->object())) return true;
    if (panel_up) return false;
    for (const TextLabel* t : engine().find_objects_of_type<TextLabel>())
        if (!t->text.empty() && t->color.a > 0.f && of_the_game(*t) && overlaps(t->object())) return true;
    return false;
}

}  // namespace velkaro
