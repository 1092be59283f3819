// What the loading panel shows of where the player is going: a picture and a
// caption of the scene being loaded (for a level race, the level's own
// circuit), and one of the game's tips. It answers the same "start_loading"
// messages as the panel's bar, on the same object.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class loading_destination final : public Component {
public:
    Ref<Image> picture;
    Ref<TextLabel> caption;
    Ref<TextLabel> tip;
    // Parallel lists, one entry a scene: its name, picture and caption.
    std::vector<std::string> scenes;
    std::vector<std::shared_ptr<Picture>> scene_pictures;
    std::vector<std::string> scene_captions;
    // For the level race, by level number (entry 0 unused): the circuit's picture and name.
    std::string level_scene = "1";
    std::vector<std::shared_ptr<Picture>> level_pictures;
    std::vector<std::string> level_captions;
    std::vector<std::string> tips;

    void start_loading(std::string scene_name);
    void start_loading_loaded();

    static void describe(Description<loading_destination>& d);

private:
    void show_level(int level);
};

}  // namespace velkaro
