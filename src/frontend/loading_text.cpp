/*
 * Runs a background load behind a panel. start_loading starts load_sequence, which holds
 * activation back and calls show_progress once a frame until that sets loaded. on_update turns the
 * dots on a frame count of its own and stops writing them at the same flag.
 */
#include "frontend/loading_text.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "platform/ui.hpp"

namespace velkaro {

VELKARO_COMPONENT(loading_text);

namespace {
constexpr float ready_progress = 0.9f;  // where the platform waits for activation
constexpr int hold_frames = 15;
constexpr int frames_per_dot = 8;
const char* const dots[] = {".", "..", "..."};
}  // namespace

void loading_text::describe(Description<loading_text>& d) {
    using L = loading_text;
    d.field("loading_string", &L::loading_string)
        .field("objs", &L::objs)
        .field("percentage_loaded", &L::percentage_loaded)
        .field("loading_bar", &L::loading_bar)
        .field("loading_bar_bg", &L::loading_bar_bg)
        .field("bullet", &L::bullet)
        .field("changer", &L::changer)
        .field("looper", &L::looper)
        .field("loaded", &L::loaded)
        .field("counter", &L::counter);
    d.operation("start_loading", &L::start_loading).operation("start_loading_loaded", &L::start_loading_loaded);
}

int loading_text::screen_width() const {
    if (const Image* back = loading_bar_bg.get())
        if (const auto* rect = back->object().get_component<UiRect>()) return int(rect->size.x);
    return engine().screen().width;
}

void loading_text::place_bullet(float x) {
    if (GameObject* marker = bullet.get()) marker->set_local_position({x, 0.f, 0.f});
}

void loading_text::on_start() {
    const int w = screen_width();
    // With a width of 800 this is 400 - 800 = -400, the point show_progress gives for a progress
    // of 0.
    place_bullet(float(w / 2 - w));  // the left end of the bar
}

void loading_text::on_enable() {
    // Left true from an earlier load, the flag would end load_sequence's loop before its first
    // show_progress, with activation still held back.
    loaded = false;
    for (const Ref<GameObject>& o : objs)
        if (GameObject* hidden = o.get()) hidden->set_active(false);
}

void loading_text::on_update() {
    // Starting from zero, the eighth frame raises changer to 1 and so writes "..", because the
    // phase moves on before the lookup.
    if (++looper < frames_per_dot) return;
    ++changer;
    looper = 0;
    if (TextLabel* label = loading_string.get(); label && !loaded) label->text = dots[changer % 3];
}

// An unknown name is the scene manager's to report; the running scene stays.
void loading_text::start_loading(std::string scene_name) {
    start_sequence("load", load_sequence(std::move(scene_name)));
}

void loading_text::start_loading_loaded() { start_loading(engine().scenes().active_name()); }

// The name is taken by value so that the sequence owns it across its waits.
Sequence loading_text::load_sequence(std::string scene_name) {
    co_await next_frame();
    load_ = engine().scenes().load_in_background(scene_name);
    load_->allow_scene_activation = false;
    while (!load_->is_done() && !loaded) {
        show_progress(load_->progress());
        co_await next_frame();
    }
}

bool loading_text::show_progress(float p) {
    const int w = screen_width();
    // Only the text is scaled to the 0.9 limit: at 0.45 it reads 50%, while the bar fills to 0.45
    // and the marker on a bar 800 wide stands at 360 - 400 = -40.
    const float progress = std::clamp(p / ready_progress, 0.f, 1.f);
    const int percentage = int(progress * 100.f);
    Image* bar = loading_bar.get();
    TextLabel* text = percentage_loaded.get();
    if (bar) bar->fill_amount = p;
    place_bullet(float(w) * p - float(w / 2));
    if (p != ready_progress) {
        if (text) text->text = std::to_string(percentage) + "%";
        return false;
    }
    // From a counter of 0, fifteen ready frames raise it to 15 and the sixteenth releases the
    // scene.
    if (counter >= hold_frames) {
        loaded = true;
        if (bar) bar->fill_amount = 1.f;
        place_bullet(float(w / 2));
        if (load_) load_->allow_scene_activation = true;
        return true;
    }
    if (bar) bar->fill_amount = 0.98f;
    ++counter;
    if (text) text->text = "99%";
    return false;
}

}  // namespace velkaro
