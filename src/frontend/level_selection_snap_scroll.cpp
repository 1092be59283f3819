/*
 * Moves a level list in two phases that share the start flag, the speed field and the bodies_
 * table kept beside unlocked. on_enable puts the list at its origin and strips the bodies and
 * colliders of the earlier levels. on_update then slides it until the newest level's box meets the
 * marker, and pulls it back inside its ends whenever it is not being dragged. on_disable restores
 * the table for the next showing.
 */
#include "frontend/level_selection_snap_scroll.hpp"

#include <algorithm>
#include <string>

#include "frontend/canvas_box.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(levelSelection_Scroll);

namespace {
constexpr float slide_speed = 0.2f;
constexpr float spring_speed = 10.f;
constexpr float marker_reach = 0.2f;
constexpr float paused_below = 0.1f;  // time scales this low would freeze the list
constexpr float paused_step = 0.2f;

// A button's anchored position along the list; false when it has none.
bool anchored(const Ref<Button>& button, selectType type, float& out) {
    const Button* b = button.get();
    const UiRect* rect = b ? b->object().get_component<UiRect>() : nullptr;
    if (!rect) return false;
    out = type == selectType::HORIZONTAL ? rect->position.x : rect->position.y;
    return true;
}
}  // namespace

void levelSelection_Scroll::describe(Description<levelSelection_Scroll>& d) {
    using S = levelSelection_Scroll;
    d.field("Scroll_Type", &S::Scroll_Type)
        .field("mid_coll", &S::mid_coll)
        .field("unlocked", &S::unlocked)
        .field("panel", &S::panel)
        .field("bttn", &S::bttn)
        .field("center", &S::center)
        .field("dragging", &S::dragging)
        .field("unlocked_level_number", &S::unlocked_level_number)
        .field("coll_size_x", &S::coll_size_x)
        .field("coll_size_y", &S::coll_size_y)
        .field("speed", &S::speed)
        .field("start", &S::start);
    d.operation("StartDrag", &S::StartDrag).operation("EndDrag", &S::EndDrag).operation("LerpToBttn", &S::LerpToBttn);
}

void levelSelection_Scroll::take_bodies_from_scene() {
    // A missing button, or one without a rectangle, keeps a zero size.
    bodies_.assign(unlocked.size(), ButtonBody{});
    for (size_t i = 0; i < unlocked.size(); ++i)
        if (const GameObject* button = unlocked[i].get())
            if (const UiRect* rect = button->get_component<UiRect>()) bodies_[i].size = rect->size;
}

void levelSelection_Scroll::on_enable() {
    // The table is still empty on the first showing, so the sizes are read then; later showings
    // reuse it as on_disable left it, unless the number of buttons has changed.
    if (bodies_.size() != unlocked.size()) take_bodies_from_scene();
    speed = slide_speed;
    if (UiRect* list = panel.get()) list->position = Vec2(0.f);
    start = true;

    unlocked_level_number = prefs().get_int(pref_keys::levels_unlocked);
    if (has_button(unlocked_level_number)) {
        coll_size_x = bodies_[unlocked_level_number].size.x;
        coll_size_y = bodies_[unlocked_level_number].size.y;
    } else {
        log_line("levelSelection_Scroll: no button for level " + std::to_string(unlocked_level_number));
    }
    // Capped because remove_body_and_collider does not check its index: with 10 entries and a
    // stored level of 12 the loop covers 1 to 9. A stored level of 4 strips 1, 2 and 3.
    const int earlier = std::min(unlocked_level_number, int(unlocked.size()));
    for (int level = 1; level < earlier; ++level) remove_body_and_collider(level);
}

void levelSelection_Scroll::on_update() {
    // The branch takes away the collider this test depends on, so the switch from sliding to
    // springing happens once a showing.
    if (newest_level_at_marker()) {
        speed = spring_speed;
        start = false;
        remove_body_and_collider(unlocked_level_number);
    }
    float first = 0.f, last = 0.f;
    const bool has_last = !bttn.empty() && anchored(bttn.back(), Scroll_Type, last);
    const bool has_first = !bttn.empty() && anchored(bttn.front(), Scroll_Type, first);
    // The slide aims at the last button, and the marker test above is what stops it at the newest
    // one. The list moves against its content, so a last button at 1800 gives the target -1800.
    // Dragging does not pause the slide, as that check comes after.
    if (start && has_last) LerpToBttn(-last);
    if (dragging || !has_first || !has_last || !panel) return;

    const float at = list_position();
    const float a = -first, b = -last;
    if (Scroll_Type == selectType::HORIZONTAL) {
        // With the first button at 0 and the last at 1800 the list may rest from 0 to -1800: at 50
        // it is pulled to 0, at -1900 to -1800. The vertical tests are turned round for buttons
        // that run towards negative y.
        if (at > a) LerpToBttn(a);
        else if (at < b) LerpToBttn(b);
    } else {
        if (at < a) LerpToBttn(a);
        else if (at > b) LerpToBttn(b);
    }
}

// Gives every level button its body and collider back for the next showing.
void levelSelection_Scroll::on_disable() {
    for (size_t level = 1; level < bodies_.size(); ++level) {
        ButtonBody& body = bodies_[level];
        body.rigid_body = true;
        if (!body.collider) {
            body.collider = true;
            body.size = {coll_size_x, coll_size_y};
        }
    }
}

void levelSelection_Scroll::LerpToBttn(float position) {
    UiRect* list = panel.get();
    if (!list) return;
    const GameTime& time = engine().time();
    // Each step covers a share of the remaining distance: a delta of 0.02 at speed 10 gives 0.2,
    // so 50 becomes 40 on the way to 0. The upper clamp keeps a long frame from overshooting.
    const float t = std::clamp(time.time_scale >= paused_below ? time.delta * speed : paused_step, 0.f, 1.f);
    float& coordinate = Scroll_Type == selectType::HORIZONTAL ? list->position.x : list->position.y;
    coordinate += (position - coordinate) * t;
}

bool levelSelection_Scroll::has_collider(int level) const {
    return level >= 0 && level < int(bodies_.size()) && bodies_[level].collider;
}

bool levelSelection_Scroll::has_rigid_body(int level) const {
    return level >= 0 && level < int(bodies_.size()) && bodies_[level].rigid_body;
}

Vec2 levelSelection_Scroll::collider_size(int level) const {
    return level >= 0 && level < int(bodies_.size()) ? bodies_[level].size : Vec2(0.f);
}

void levelSelection_Scroll::remove_body_and_collider(int level) {
    bodies_[level].rigid_body = false;
    bodies_[level].collider = false;
}

bool levelSelection_Scroll::newest_level_at_marker() const {
    if (!has_button(unlocked_level_number) || !has_collider(unlocked_level_number) || !mid_coll) return false;
    const CanvasBox button = canvas_box(*unlocked[unlocked_level_number], collider_size(unlocked_level_number));
    return gap_between(button, canvas_box(mid_coll->object())) < marker_reach;
}

bool levelSelection_Scroll::has_button(int level) const {
    return level >= 0 && level < int(unlocked.size()) && level < int(bodies_.size()) && unlocked[level];
}

// Needs a live panel; on_update checks it before calling.
float levelSelection_Scroll::list_position() const {
    return Scroll_Type == selectType::HORIZONTAL ? panel->position.x : panel->position.y;
}

}  // namespace velkaro
