// The taxi fares (tag "Taxi_Manager"): a passenger waits at the point the
// level selects, walks to the player's car when it arrives and gets in, the
// destination of that point lights up, and setting the passenger down there
// wins the fare. After the results the next passenger waits at another
// point. The prompt and the arrow over the car say where to drive.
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

class Taxi_Manager final : public Component {
public:
    std::vector<Ref<GameObject>> Passenger_Points;  // 0 unused; each names its destination
    std::vector<Ref<GameObject>> Destinations;      // 0 unused
    std::vector<TemplateRef> Passengers;            // figures with a "walk" trigger; 0 unused
    int passenger_Point_Num = 0;
    Ref<GameObject> passenger_Obj;  // the waiting passenger
    int rand = 0;                   // the figure of this fare
    int des_num = 0;
    Ref<game_starter> game_Starter_script;
    Ref<InGameGUI> gui_script;
    Ref<GameManager> game_manager;
    Ref<GameObject> pick_up_prompt;   // "a passenger waits", shown until the pick-up
    Ref<GameObject> drop_off_prompt;  // "take them there", shown on the way
    Ref<GameObject> target_arrow;     // points from over the car to where to drive
    // Set at the first pick-up of the run and never cleared.
    static inline bool psngr_picked = false;

    void on_create() override;

    void Enable_Passenger_Point();
    void Show_Destination(int destinantion_Num);
    void End_Taxi_Game();
    void Instantiate_Cars();
    // The results were put away: the next passenger waits at another point.
    void Next_Fare();

    static void describe(Description<Taxi_Manager>& d);

private:
    Sequence pick_up(int destination);
    Sequence drop_off();
    Sequence walk_to_car(GameObject* figure, float seconds);
    void show_the_way(GameObject* target, bool picked);
    GameObject* passenger_at(const Ref<GameObject>& point);
    void fade_out() const;
};

}  // namespace velkaro
