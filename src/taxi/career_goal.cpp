#include "taxi/career_goal.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cars/player_car.hpp"
#include "platform/game_object.hpp"
#include "presentation/language_changer_manager.hpp"
#include "taxi/target_arrow.hpp"

namespace velkaro {

VELKARO_COMPONENT(career_goal);

namespace {
// Rounded as a driver reads a sign: to 10 m close by, 50 m further off.
std::string distance_text(float metres) {
    const int step = metres < 300.f ? 10 : 50;
    return std::to_string(std::max(step, int(std::lround(metres / float(step))) * step)) + " m";
}

// How wide a line reads, from its letters: the display face is condensed, the
// text face wider. On the generous side, so the words never touch the rim.
float estimated_width(const TextLabel& label) {
    const float share = label.face == TextFace::Display ? 0.33f : 0.55f;
    const auto letters = std::count_if(label.text.begin(), label.text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return float(letters) * float(label.font_size) * share;
}

// Between the plate's left edge and its words (the flag), and after them.
constexpr float right_margin = 18.f;
}  // namespace

void career_goal::describe(Description<career_goal>& d) {
    using G = career_goal;
    d.field("race_points", &G::race_points)
        .field("goal_text", &G::goal_text)
        .field("goal_caption", &G::goal_caption)
        .field("widest", &G::widest)
        .field("goal_arrow", &G::goal_arrow)
        .field("route_dots", &G::route_dots);
}

GameObject* career_goal::next_race_point(int* level) const {
    for (int n = int(race_points.size()) - 1; n >= 1; --n) {
        GameObject* point = race_points[size_t(n)].get();
        if (point && point->active_in_hierarchy()) {
            if (level) *level = n;
            return point;
        }
    }
    return nullptr;
}

void career_goal::on_update() {
    int level = 0;
    GameObject* goal = next_race_point(&level);
    GameObject* car = find_player_car();
    if (!goal || !car) {
        show_guides(false);
        show_plate(false);
        if (goal_text) goal_text->text.clear();
        return;
    }
    show_plate(true);
    const Vec3 from = car->position(), to = goal->position();
    const float metres = std::hypot(to.x - from.x, to.z - from.z);
    if (goal_text) {
        Language_Changer_Manager* languages = Language_Changer_Manager::Instance();
        const std::string word = languages ? languages->GetText("LEVEL") : "LEVEL";
        goal_text->text = word + " " + std::to_string(level) + "  \u00b7  " + distance_text(metres);
    }
    fit_plate();
    if (auto* arrow = goal_arrow ? goal_arrow->get_component<Target_Arrow>() : nullptr) arrow->target = goal;
    show_guides(true);
    // Evenly along the way, the first a little ahead of the car.
    const float count = float(route_dots.size());
    for (size_t i = 0; i < route_dots.size(); ++i) {
        GameObject* dot = route_dots[i].get();
        if (!dot) continue;
        const float share = (float(i) + 0.5f) / count;
        const Vec3 at = from + (to - from) * share;
        dot->set_position({at.x, dot->position().y, at.z});
    }
}

void career_goal::on_disable() { show_guides(false); }

void career_goal::fit_plate() {
    auto* plate = object().get_component<UiRect>();
    if (!plate) return;
    float width = 0.f;
    for (const Ref<TextLabel>& line : {goal_text, goal_caption}) {
        auto* box = line ? line->object().get_component<UiRect>() : nullptr;
        if (!box) continue;
        // Words that would not fit shrink in their box rather than push the plate into the banner.
        box->size.x = std::min(estimated_width(*line), widest - box->position.x - right_margin);
        width = std::max(width, box->position.x + box->size.x + right_margin);
    }
    plate->size.x = std::min(width, widest);
}

// A race in the city takes the points away and its lap panel stands where
// the plate was: the plate goes with the goal, its words with it.
void career_goal::show_plate(bool shown) {
    if (auto* plate = object().get_component<Image>(); plate && plate->enabled() != shown) plate->set_enabled(shown);
    for (const auto& child : object().children())
        if (child->active_self() != shown) child->set_active(shown);
}

void career_goal::show_guides(bool shown) {
    if (goal_arrow && goal_arrow->active_self() != shown) goal_arrow->set_active(shown);
    for (const Ref<GameObject>& dot : route_dots)
        if (dot && dot->active_self() != shown) dot->set_active(shown);
}

}  // namespace velkaro
