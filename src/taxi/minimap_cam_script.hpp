// The minimap camera (tag "MiniMap_Cam"): it hangs high above the player's
// car looking straight down and turns with it, so the car always points up
// on the map. The map is drawn without the scene's fog.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Minimap_Cam_Script final : public Component {
public:
    Ref<GameObject> player_obj;
    bool doWeHaveFogInScene = false;  // the scene's fog when the camera started

    static constexpr float height_above_car = 170.f;

    void on_start() override;
    void on_late_update() override;
    void on_pre_render() override;
    void on_post_render() override;

    static void describe(Description<Minimap_Cam_Script>& d) {
        d.field("player_obj", &Minimap_Cam_Script::player_obj)
            .field("doWeHaveFogInScene", &Minimap_Cam_Script::doWeHaveFogInScene);
    }
};

}  // namespace velkaro
