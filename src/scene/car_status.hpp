// The per-car component of every car: its place in the race (number, name,
// standing shown above it) and, for the player's car, the reactions to the
// world's trigger zones — finish and fail, nitro, race and garage points,
// taxi points, and waypoints for the wrong-way warning. It also ends the
// game on the player's behalf and brings a finished career race back to
// the city.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/sequence.hpp"

namespace velkaro {

class RaceDisplay;
class GameManager;
class game_starter;
class FadeManager;

class CarStatus final : public Component {
public:
    std::string name;  // driver name in the standings list
    bool _is_AI_Car = false;
    bool _is_Player_Car = false;
    int car_Id = 0;                        // 0 the player's car; computer cars 1, 2, 3… in grid order
    Ref<GameObject> positionStatusShower;  // mesh over the car showing its standing
    Ref<GameObject> miniMap_Indicator;
    std::shared_ptr<Material> transparent;
    std::vector<std::shared_ptr<Material>> positions;  // index 0 = first place
    std::vector<Ref<GameObject>> animation_Cameras;
    int car_Position = 0;  // the player's standing, 0 = first
    Ref<GameObject> temp;  // the last waypoint entered
    Ref<RaceDisplay> gui_script;
    Ref<GameManager> game_manager;
    Ref<game_starter> game_Starter_script;
    Ref<GameObject> stop;
    bool can_Show_Pos = true;

    void on_create() override;
    void on_start() override;
    void on_trigger_enter(Collider& other) override;

    void Show_YourPosition(int pos);
    void Show_ui_YourPosition(int p);
    // Folds a heading of 0..360 degrees into 0..180.
    float CalculateOurCustomEularAngle(float our_y);
    void End_Game();
    void End_Game_Fail();
    void Race_To_City();
    void Reset_In_Middle();
    void Enable_Animation_Camera(int cam_Index);
    void off_Animation_Cam();

    static void describe(Description<CarStatus>& d);

private:
    void warn_if_wrong_way(const GameObject& way_point);
    void report_end(bool won);
    FadeManager* fader() const;
    void fade_in() const;
    Sequence race_to_city();
    Sequence hide_position_later();
    Sequence rearm_position();
};

}  // namespace velkaro
