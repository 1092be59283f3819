// The environment record of an environment or career track (tag "env"):
// its waypoints and nitro points. When it starts it numbers the waypoints,
// lays out the nitro pickups and places the finish object the level asks for.
#pragma once
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "scene/vehicle_level_script.hpp"

namespace velkaro {

class Vehicle_ENV_Script final : public Component {
public:
    std::vector<Ref<GameObject>> wayPoints;  // driving order; entry 0 is the start
    std::vector<Ref<GameObject>> NosPoints;
    TemplateRef End_Point_Laps;  // lap line of Lap levels
    TemplateRef NOS_Obj;
    int game_EndPoint_Num = 0;
    TemplateRef End_Point;  // finish of Race and Stunt levels
    Ref<Vehicle_LevelScript> Level_Script;

    void on_start() override;
    void AssignIdsToPoints();
    void Instantiate_NOS_Objs();

    static void describe(Description<Vehicle_ENV_Script>& d);
};

}  // namespace velkaro
