// The classic lap display: the player's lap out of the total, "Finished" at
// the end, the count of computer cars that finished before the player, and
// the result sent once as "RaceFinished".
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class player_pos_gui;
class Computer_Car_Script;

class lap_script final : public Component {
public:
    Ref<player_pos_gui> PlayerCar;
    std::vector<Ref<Computer_Car_Script>> ComputerCars;  // from the object named "Storage"
    Ref<TextLabel> lapDisplay;
    int numberOfLaps = 3;
    int initialFontSize = 0;
    int finishedFontSize = 10;
    // 1, plus each computer car finished before the player, plus the player's own finish.
    int positionfinished = 1;
    bool hasfinished = false;
    bool useListener = false;
    Ref<GameObject> ListenerObject;  // receives "RaceFinished"
    bool hasSentListenerInfo = false;

    void on_start() override;
    void on_update() override;

    static void describe(Description<lap_script>& d);

private:
    void count_computer_finishes();
    void send_result_once();
};

}  // namespace velkaro
