/*
 * Slides the level list towards the newest open level and restores its position on hiding.
 * on_enable starts a sequence that waits a frame, records the list's position and has plan_move
 * work out the end points; only then does start let on_update move the list. time_Fac is the
 * fraction of the way covered, set up by the sequence and advanced by on_update.
 */
#include "frontend/level_selection_scroll.hpp"

#include <cmath>
#include <string>

#include "frontend/level_selection_locking.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(LevelSelectionScroll);

namespace {
constexpr int levels_on_page = 20;
}

void LevelSelectionScroll::describe(Description<LevelSelectionScroll>& d) {
    using S = LevelSelectionScroll;
    d.field("Scroll_Type", &S::Scroll_Type)
        .field("frames", &S::frames)
        .field("Com1", &S::Com1)
        .field("panel", &S::panel)
        .field("OriginalPos_PanelObj", &S::OriginalPos_PanelObj)
        .field("Levels_Unlocked", &S::Levels_Unlocked)
        .field("UnLocked_Level", &S::UnLocked_Level)
        .field("start", &S::start)
        .field("distance", &S::distance)
        .field("InitalPos", &S::InitalPos)
        .field("DestPos", &S::DestPos)
        .field("time_Fac", &S::time_Fac);
    d.operation("StartDrag", &S::StartDrag);
}

void LevelSelectionScroll::on_enable() { start_sequence("move_to_newest_level", move_to_newest_level()); }

// The page's looks are set when it is enabled; one frame later they are in place.
Sequence LevelSelectionScroll::move_to_newest_level() {
    co_await next_frame();
    GameObject* list = panel.get();
    if (!list) {
        log_line("LevelSelectionScroll: no panel to move");
        co_return;
    }
    // With 20 frames the fraction starts at 0.05 and grows by 0.05 per update, so the length of
    // the move in seconds depends on the frame rate.
    time_Fac = 1.f / frames;
    // Recorded before start is set, because on_update would otherwise already have moved the list
    // that on_disable puts back.
    OriginalPos_PanelObj = list->position();
    original_recorded_ = true;
    if (plan_move()) start = true;
}

bool LevelSelectionScroll::plan_move() {
    const level_selection_locking* page = object().get_component_in_parent<level_selection_locking>();
    if (!page) {
        log_line("LevelSelectionScroll: no level_selection_locking on this object or above");
        return false;
    }
    Levels_Unlocked = page->unlocked_levels;
    UnLocked_Level = prefs().get_int(pref_keys::levels_unlocked);
    // A count beyond the page's 20 levels falls back to level 1: 20 still aims at level 20, 21
    // aims at level 1.
    if (UnLocked_Level > levels_on_page) UnLocked_Level = 1;
    const GameObject* target = UnLocked_Level >= 0 && UnLocked_Level < int(Levels_Unlocked.size())
                                   ? Levels_Unlocked[UnLocked_Level].get()
                                   : nullptr;
    if (!target || !Com1) {
        log_line("LevelSelectionScroll: nothing to line up for level " + std::to_string(UnLocked_Level));
        return false;
    }
    // The distance has no sign, so the direction is fixed below: towards smaller x, or larger y.
    // With Com1 at x 100 and the level at x 400, the list moves 300 left and the level lands on
    // 100. This lines up levels to the right of Com1 or, in a vertical list, below it.
    distance = DistanceX(*Com1, *target);
    InitalPos = panel->position();
    DestPos = InitalPos;
    if (Scroll_Type == selectType::HORIZONTAL) DestPos.x -= distance;
    else DestPos.y += distance;
    return true;
}

void LevelSelectionScroll::on_update() {
    if (!start) return;
    if (time_Fac > 1.f) {
        start = false;
        return;
    }
    // Each position is computed from the two fixed end points rather than from the last position,
    // so a skipped or outside change does not add up.
    if (GameObject* list = panel.get()) list->set_position(InitalPos + (DestPos - InitalPos) * time_Fac);
    time_Fac += 1.f / frames;
}

// A list hidden before its move began has not left its place.
void LevelSelectionScroll::on_disable() {
    start = false;
    if (!original_recorded_) return;
    // Cleared so that hiding again before the next showing has recorded a position does not
    // restore an outdated one.
    original_recorded_ = false;
    if (GameObject* list = panel.get()) list->set_position(OriginalPos_PanelObj);
}

// The list stays where the drag caught it, and the recorded position is kept, so hiding still puts
// it back.
void LevelSelectionScroll::StartDrag() { start = false; }

float LevelSelectionScroll::DistanceX(const GameObject& a, const GameObject& b) const {
    const Vec3 pa = a.position(), pb = b.position();
    return Scroll_Type == selectType::HORIZONTAL ? std::abs(pa.x - pb.x) : std::abs(pa.y - pb.y);
}

}  // namespace velkaro
