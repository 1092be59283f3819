// One taxi fare (tag "Taxi_Manager"): a passenger waits at the point the
// level selects, gets in when the player's car arrives, the destination of
// that point lights up, and setting the passenger down there wins the game.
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
    // Set at the first pick-up of the run and never cleared.
    static inline bool psngr_picked = false;

    void on_create() override;

    void Enable_Passenger_Point();
    void Show_Destination(int destinantion_Num);
    void End_Taxi_Game();
    void Instantiate_Cars();

    static void describe(Description<Taxi_Manager>& d);

private:
    Sequence pick_up(int destination);
    Sequence drop_off();
    GameObject* passenger_at(const Ref<GameObject>& point);
    void fade_out() const;
};

}  // namespace velkaro
