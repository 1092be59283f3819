#include "platform/render/focus_navigator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/cars/player_car.hpp"
#include "platform/control_bindings.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/render/widget_input.hpp"
#include "platform/screen.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

FocusNavigator* live_navigator = nullptr;

// What puts a control off the row or column behind every control on it.
constexpr float off_line = 1e5f;

// A slider moves by this share of its range a press.
constexpr float slider_step = 0.05f;

// What the focus lands on first, by the name the screens give their main
// action, most wanted first.
constexpr std::array main_actions{"Play",         "Race",   "Buy",  "Resume Button", "Next Button", "Restart Button",
                                  "Start Button", "Yes",    "OK",   "Doubled OK",    "Share OK",    "Yes Button",
                                  "Rate Button",  "Tip OK", "Done", "Open",          "Close"};

// While the player drives with no panel over the road only the grid's start
// can take the focus: the arrows, Space and the pad steer and brake.
constexpr std::array grid_actions{"Start Button"};

bool is_main_action(const GameObject& object, const char* name) { return object.name() == name; }

bool is_grid_action(const GameObject& object) {
    return std::any_of(grid_actions.begin(), grid_actions.end(),
                       [&](const char* name) { return is_main_action(object, name); });
}

bool pressable(const GameObject& object) {
    if (auto* b = enabled_component<Button>(object)) return b->interactable;
    if (auto* s = enabled_component<Slider>(object)) return s->interactable;
    if (auto* t = enabled_component<Toggle>(object)) return t->interactable;
    return false;
}

bool any_modal_shown(std::span<const LaidOutWidget> widgets) {
    return std::any_of(widgets.begin(), widgets.end(),
                       [](const LaidOutWidget& w) { return enabled_component<ModalPanel>(*w.object) != nullptr; });
}

// Two controls of one name in sibling pages of one screen ("Vehicle 1/Owned/Race"
// and "Vehicle 2/Owned/Race"), not in two panels straight under the canvas.
bool same_place_on_another_page(const GameObject& lost, const GameObject& found) {
    if (lost.name() != found.name() || !lost.parent() || !found.parent()) return false;
    if (lost.parent()->name() != found.parent()->name()) return false;
    const GameObject* shared = lost.parent();
    while (shared && !found.is_descendant_of(shared)) shared = shared->parent();
    return shared && shared->parent() && !shared->get_component<Canvas>();
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

FocusMove focus_move_of(const InputState& input) {
    const auto key = [&](const char* name) { return input.get_key_down(name); };
    const auto pad = [&](const char* name) { return input.get_pad_down(name); };
    if (key("tab"))
        return input.get_key("left shift") || input.get_key("right shift") ? FocusMove::previous : FocusMove::next;
    if (key("up") || pad("dpup") || pad("stick up")) return FocusMove::up;
    if (key("down") || pad("dpdown") || pad("stick down")) return FocusMove::down;
    if (key("left") || pad("dpleft") || pad("stick left")) return FocusMove::left;
    if (key("right") || pad("dpright") || pad("stick right")) return FocusMove::right;
    if (key("return") || key("keypad enter") || key("space") || pad("a")) return FocusMove::press;
    if (key("pageup") || pad("leftshoulder")) return FocusMove::page_back;
    if (key("pagedown") || pad("rightshoulder")) return FocusMove::page_on;
    return FocusMove::none;
}

int nearest_that_way(const std::vector<UiRect>& controls, const UiRect& from, FocusMove move) {
    // Window pixels run y down.
    glm::vec2 way{0.f};
    if (move == FocusMove::up) way = {0.f, -1.f};
    else if (move == FocusMove::down) way = {0.f, 1.f};
    else if (move == FocusMove::left) way = {-1.f, 0.f};
    else if (move == FocusMove::right) way = {1.f, 0.f};
    else return -1;
    const glm::vec2 start = from.center();
    // How far a rectangle reaches across the way of the move, from the start's line.
    const auto band = [&](const UiRect& r) {
        return way.x != 0.f ? glm::vec2(r.y, r.y + r.height) : glm::vec2(r.x, r.x + r.width);
    };
    const glm::vec2 own = band(from);
    int best = -1;
    float best_score = std::numeric_limits<float>::max();
    for (size_t i = 0; i < controls.size(); ++i) {
        const glm::vec2 to = controls[i].center() - start;
        const float ahead = to.x * way.x + to.y * way.y;
        if (ahead <= 1.f) continue;  // not that way (or the control itself)
        const float aside = std::abs(to.x * way.y - to.y * way.x);
        // What shares the row (or column) wins over anything off it; then the
        // nearest, straight ahead before a little nearer off to the side.
        const glm::vec2 other = band(controls[i]);
        const bool in_line = other.x < own.y && own.x < other.y;
        const float score = (in_line ? 0.f : off_line) + ahead + (in_line ? 0.5f : 2.f) * aside;
        if (score < best_score) {
            best_score = score;
            best = int(i);
        }
    }
    return best;
}

FocusNavigator::FocusNavigator(Engine& engine) : engine_(engine) {
    live_navigator = this;
    engine_.add_system(this);
}

FocusNavigator::~FocusNavigator() {
    engine_.remove_system(this);
    if (live_navigator == this) live_navigator = nullptr;
}

FocusNavigator* FocusNavigator::current() { return live_navigator; }

GameObject* FocusNavigator::focused() const { return focused_.get(); }

std::vector<FocusNavigator::Control> FocusNavigator::controls() const {
    const Screen& screen = engine_.screen();
    const glm::vec2 size(float(std::max(screen.width, 1)), float(std::max(screen.height, 1)));
    const std::vector<LaidOutWidget> widgets = lay_out_widgets(engine_.roots(), size);
    std::vector<Control> out;
    const bool driving = find_player_car() && !any_modal_shown(widgets);
    for (const LaidOutWidget& w : widgets) {
        if (!pressable(*w.object) || w.rect.width < 1.f || w.rect.height < 1.f) continue;
        if (driving && !is_grid_action(*w.object)) continue;
        // Only what a click on its middle would reach: nothing drawn over it.
        // (A panel sliding in may still have it past the edge: it stays pressable.)
        const glm::vec2 centre = w.rect.center();
        const Component* reached = WidgetInput::control_at(centre, widgets);
        if (!reached || &reached->object() != w.object) continue;
        out.push_back({w.object, w.rect});
    }
    return out;
}

void FocusNavigator::focus(GameObject* object) {
    if (focused_.get() == object) return;
    if (GameObject* before = focused_.get()) {
        std::erase_if(earlier_, [&](const Ref<GameObject>& r) { return !r || r.get() == before; });
        earlier_.push_back(Ref<GameObject>(before));
        constexpr size_t remembered = 32;
        if (earlier_.size() > remembered) earlier_.erase(earlier_.begin());
    }
    focused_ = Ref<GameObject>(object);
}

// Keeps the focus on a control that can take it: its like on the page that
// took its place, else where it was before a panel opened over it, else the
// screen's main action, else the first.
void FocusNavigator::settle(const std::vector<Control>& controls) {
    const auto on_screen = [&](const GameObject* o) {
        return o && std::any_of(controls.begin(), controls.end(), [&](const Control& c) { return c.object == o; });
    };
    if (on_screen(focused_.get())) return;
    if (controls.empty()) {
        focus(nullptr);
        return;
    }
    // A page turned under it: the same control on the new page.
    if (const GameObject* lost = focused_.get())
        for (const Control& c : controls)
            if (same_place_on_another_page(*lost, *c.object)) {
                focus(c.object);
                return;
            }
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it)
        if (on_screen(it->get())) {
            GameObject* back = it->get();
            earlier_.erase(std::next(it).base());
            focus(back);
            return;
        }
    // The main action of the panel on top: the last drawn controls are the topmost.
    const GameObject* top = controls.back().object->parent();
    while (top && top->parent() && !enabled_component<ModalPanel>(*top)) top = top->parent();
    for (const char* name : main_actions)
        for (const Control& c : controls)
            if (is_main_action(*c.object, name) && (!top || c.object->is_descendant_of(top))) {
                focus(c.object);
                return;
            }
    focus(controls.front().object);
}

bool FocusNavigator::press(GameObject& object, FocusMove move) {
    if (auto* slider = enabled_component<Slider>(object)) {
        if (move != FocusMove::left && move != FocusMove::right) return false;
        const float way = (move == FocusMove::right) == !interface_mirrored() ? 1.f : -1.f;
        const float range = slider->max_value - slider->min_value;
        const float step = slider->whole_numbers ? std::max(1.f, std::round(range / 14.f)) : range * slider_step;
        slider->set_value(slider->value() + way * step);
        return true;
    }
    if (auto* toggle = enabled_component<Toggle>(object)) {
        if (move != FocusMove::press && move != FocusMove::left && move != FocusMove::right) return false;
        toggle->set_is_on(!toggle->is_on());
        return true;
    }
    if (move != FocusMove::press) return false;
    if (auto* button = enabled_component<Button>(object)) return button->click();
    return false;
}

// The shoulder buttons: the screen's page arrows, or the store's next tab.
bool FocusNavigator::page(const std::vector<Control>& controls, FocusMove move) {
    const bool on = move == FocusMove::page_on;
    const bool mirrored = interface_mirrored();
    for (const Control& c : controls)
        if (c.object->name() == ((on != mirrored) ? "Next" : "Prev")) return press(*c.object, FocusMove::press);
    std::vector<const Control*> tabs;
    for (const Control& c : controls)
        if (ends_with(c.object->name(), "Tab Button")) tabs.push_back(&c);
    if (tabs.empty()) return false;
    // In reading order: right to left in a mirrored interface.
    std::sort(tabs.begin(), tabs.end(),
              [&](const Control* a, const Control* b) { return (a->rect.x < b->rect.x) != mirrored; });
    // The tab after (or before) the one last paged to; at first the first (or last) one.
    auto at = std::find_if(tabs.begin(), tabs.end(), [&](const Control* t) { return t->object == paged_tab_.get(); });
    size_t index = on ? 0 : tabs.size() - 1;
    if (at != tabs.end()) index = (size_t(at - tabs.begin()) + (on ? 1 : tabs.size() - 1)) % tabs.size();
    paged_tab_ = Ref<GameObject>(tabs[index]->object);
    focus(tabs[index]->object);
    return press(*tabs[index]->object, FocusMove::press);
}

bool FocusNavigator::apply(FocusMove move) {
    if (move == FocusMove::none) return false;
    const std::vector<Control> all = controls();
    settle(all);
    GameObject* current = focused_.get();
    if (!current) return false;
    shown_ = true;
    switch (move) {
        case FocusMove::page_back:
        case FocusMove::page_on: return page(all, move);
        case FocusMove::next:
        case FocusMove::previous: {
            auto at = std::find_if(all.begin(), all.end(), [&](const Control& c) { return c.object == current; });
            const size_t i = size_t(at - all.begin());
            const size_t n = all.size();
            focus(all[move == FocusMove::next ? (i + 1) % n : (i + n - 1) % n].object);
            return true;
        }
        default: break;
    }
    if (press(*current, move)) return true;  // a slider's value, a toggle's switch
    std::vector<UiRect> rects;
    rects.reserve(all.size());
    for (const Control& c : all) rects.push_back(c.rect);
    const UiRect from =
        std::find_if(all.begin(), all.end(), [&](const Control& c) { return c.object == current; })->rect;
    const int next = nearest_that_way(rects, from, move);
    if (next < 0) return false;
    focus(all[size_t(next)].object);
    return true;
}

void FocusNavigator::frame_end(float) {
    const InputState& input = engine_.input();
    if ((pointer_known_ && input.pointer != last_pointer_) || input.pointer_held) shown_ = false;
    last_pointer_ = input.pointer;
    pointer_known_ = true;
    if (!control_bindings().listening()) apply(focus_move_of(input));
    // A panel that opened or closed moves the focus with it.
    settle(controls());
}

}  // namespace velkaro::render
