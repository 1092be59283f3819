/*
 * Chooses what the loading panel says about a destination, from lists held in its fields.
 * start_loading draws a tip, then tries the level scene and after it the scenes list; show_level
 * handles the level case with the number in GameManager::level_no. A missing widget or a list that
 * is too short leaves that one item as it was.
 */
#include "frontend/loading_destination.hpp"

#include "platform/engine.hpp"
#include "platform/random.hpp"
#include "platform/scene_manager.hpp"
#include "presentation/language_changer_manager.hpp"
#include "scene/game_manager.hpp"

namespace velkaro {

VELKARO_COMPONENT(loading_destination);

void loading_destination::describe(Description<loading_destination>& d) {
    using L = loading_destination;
    d.field("picture", &L::picture)
        .field("caption", &L::caption)
        .field("tip", &L::tip)
        .field("scenes", &L::scenes)
        .field("scene_pictures", &L::scene_pictures)
        .field("scene_captions", &L::scene_captions)
        .field("level_scene", &L::level_scene)
        .field("level_pictures", &L::level_pictures)
        .field("level_captions", &L::level_captions)
        .field("tips", &L::tips);
    d.operation("start_loading", &L::start_loading).operation("start_loading_loaded", &L::start_loading_loaded);
}

namespace {

// Scene names are found case-insensitively: "Main_Menu" is "main_menu".
bool same_scene(const std::string& a, const std::string& b) {
    const int index = engine().scenes().build_index(a);
    // Without the check for a negative index, two different unknown names could compare equal and
    // count as the same scene.
    return index >= 0 && index == engine().scenes().build_index(b);
}

}  // namespace

// A scene it has no picture for keeps the last one shown: the bar is what matters.
void loading_destination::start_loading(std::string scene_name) {
    if (TextLabel* line = tip.get(); line && !tips.empty())
        line->text = translated(tips[size_t(engine().random().range(0, int(tips.size())))]);
    if (same_scene(scene_name, level_scene)) {
        show_level(GameManager::level_no);
        return;
    }
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (!same_scene(scenes[i], scene_name)) continue;
        // Picture and caption are bounded separately, so a scene at index 3 with only three
        // pictures keeps the old picture yet can still get its caption.
        if (Image* shown = picture.get(); shown && i < scene_pictures.size()) shown->picture = scene_pictures[i];
        if (TextLabel* words = caption.get(); words && i < scene_captions.size())
            words->text = translated(scene_captions[i]);
        return;
    }
}

void loading_destination::start_loading_loaded() { start_loading(engine().scenes().active_name()); }

void loading_destination::show_level(int level) {
    // A level of 0 or less is shown as level 1; one past the end of a list changes nothing there.
    const size_t n = level > 0 ? size_t(level) : 1;
    if (Image* shown = picture.get(); shown && n < level_pictures.size()) shown->picture = level_pictures[n];
    if (TextLabel* words = caption.get(); words && n < level_captions.size())
        words->text = translated("LEVEL") + " " + std::to_string(n) + "  ·  " + translated(level_captions[n]);
}

}  // namespace velkaro
