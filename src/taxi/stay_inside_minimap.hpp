// A minimap marker, child of the object it marks: it follows that object
// over the ground and is held inside the square the minimap shows, so a far
// target still shows its direction at the border; its picture turns with
// the map and so always reads upright.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Stay_Inside_Minimap final : public Component {
public:
    Ref<GameObject> MinimapCam;  // the object tagged "MiniMap_Cam"
    float MinimapSize = 0.f;     // half the side of the square, world units
    Vec3 TempV3{0};

    void on_start() override;
    void on_update() override;
    void on_late_update() override;

    static void describe(Description<Stay_Inside_Minimap>& d) {
        d.field("MinimapCam", &Stay_Inside_Minimap::MinimapCam)
            .field("MinimapSize", &Stay_Inside_Minimap::MinimapSize)
            .field("TempV3", &Stay_Inside_Minimap::TempV3);
    }
};

}  // namespace velkaro
