// The career controller of the city (tag "Career_Manager"): it shows the
// race points of the unlocked levels, builds the race of the point the
// player drives into (level copy, track, grid, flag, countdown) and brings
// the player back to the city afterwards in a fresh car.
#pragma once
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/sequence.hpp"

namespace velkaro {

class GameManager;
class InGameGUI;
class game_starter;

class CareerMode_Manager final : public Component {
public:
    Ref<GameObject> racingFlag;
    Ref<GameObject> wayPoint_Manager;           // the standings; off while in the city
    std::vector<Ref<GameObject>> Level_Points;  // race points by level number; 0 unused
    std::vector<TemplateRef> levels;            // career levels by level number
    std::vector<TemplateRef> Career_Tracks;     // tracks by environment number; 0 unused
    std::vector<Ref<GameObject>> Tack_Arrows;   // each track's arrows by environment number
    Ref<GameObject> level;
    Ref<GameObject> track;
    int level_Point_Num = 0;  // highest level whose race point is shown
    int track_Num = 0;
    int level_Num = 0;
    Ref<game_starter> game_Starter_script;
    Ref<InGameGUI> gui_script;
    Ref<GameManager> game_manager;

    static constexpr float grid_delay = 1.f;
    static constexpr float countdown_delay = 1.8f;

    void on_create() override;
    void on_start() override;

    void Enable_Level_Point();
    void Start_Race(int level_no);
    void Instantiate_Cars();
    void Wave_Flag();
    void StartCountdown();
    void Back_To_City();

    static void describe(Description<CareerMode_Manager>& d);

private:
    Sequence countdown_after_flag();
};

}  // namespace velkaro
