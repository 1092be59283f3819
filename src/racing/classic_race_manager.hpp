// Runs the classic race as a game like the others: the scene controller
// puts the chosen car and the computer cars on the grid, and this gives
// each of them its classic tracker, shows the trackers' order on the
// interface's standings every frame until the player's finish, and ends
// the game when the lap display reports that finish ("RaceFinished").
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Computer_Car_Script;
class player_pos_gui;

class Classic_Race_Manager final : public Component {
public:
    int numberofpositions = 0;                                // the circuit's highest sensor number
    std::vector<std::shared_ptr<Material>> positionTextures;  // the computer cars' markers, by rank
    Ref<player_pos_gui> player_tracker;
    std::vector<Ref<Computer_Car_Script>> computer_trackers;  // grid order
    int place_finished = -1;  // the player's finishing place, 0 = first; -1 while racing

    // The classic race is no level of the tour: it pays what a replayed
    // race pays and opens no level.
    void on_create() override;
    void on_start() override;
    void on_late_update() override;

    // The lap display's result: 1, plus the cars home before the player, plus the player.
    void RaceFinished(int positionfinished);

    // Place of each car (index: the player 0, then the computer cars in
    // grid order) from the trackers' ranks; equal ranks keep grid order, so
    // every place has one car.
    static std::vector<int> places_by_rank(const std::vector<int>& ranks);

    static void describe(Description<Classic_Race_Manager>& d);

private:
    void put_trackers_on_cars();
};

}  // namespace velkaro
