#include "racing/classic_race_manager.hpp"

#include <algorithm>
#include <numeric>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "racing/computer_car_script.hpp"
#include "racing/lap_script.hpp"
#include "racing/player_pos_gui.hpp"
#include "racing/storage.hpp"
#include "scene/car_status.hpp"
#include "scene/game_starter.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Classic_Race_Manager);

void Classic_Race_Manager::describe(Description<Classic_Race_Manager>& d) {
    using C = Classic_Race_Manager;
    d.field("numberofpositions", &C::numberofpositions)
        .field("positionTextures", &C::positionTextures)
        .field("player_tracker", &C::player_tracker)
        .field("computer_trackers", &C::computer_trackers)
        .field("place_finished", &C::place_finished);
    d.operation("RaceFinished", &C::RaceFinished);
}

// Before the scene controller reads the level: the race's one level record
// is entry 1 of its list, and the results pay level 0's replay coins.
void Classic_Race_Manager::on_create() { Selection::start_classic_race(); }

// The scene controller has put the cars on the grid while the scene was created.
void Classic_Race_Manager::on_start() { put_trackers_on_cars(); }

void Classic_Race_Manager::put_trackers_on_cars() {
    GameObject* holder = find_with_tag(tags::gamestarter);
    const game_starter* starter = holder ? holder->get_component<game_starter>() : nullptr;
    if (!starter || !starter->Player_Car) {
        log_line("classic race: no player's car on the grid");
        return;
    }
    GameObject& player_car = *starter->Player_Car;
    for (const Ref<GameObject>& car : starter->AI_Car_Objs) {
        if (!car) continue;
        auto* tracker = car->add_component<Computer_Car_Script>();
        tracker->numberofpositions = numberofpositions;
        tracker->objecttochangetexture = car->find_child("Place Marker");
        tracker->positionTextures = positionTextures;
        tracker->playercar = &player_car;
        computer_trackers.push_back(tracker);
    }
    for (const Ref<Computer_Car_Script>& tracker : computer_trackers)
        for (const Ref<Computer_Car_Script>& other : computer_trackers)
            if (other.get() != tracker.get()) tracker->othercomputercars.push_back(other);

    auto* player = player_car.add_component<player_pos_gui>();
    player->numberofpositions = numberofpositions;
    player->showgui = false;  // the standings show every place
    player->computercars = computer_trackers;
    player_tracker = player;

    // The lap display takes its computer cars from here when it starts, after this.
    if (GameObject* cars = engine().find("Storage"))
        if (auto* store = cars->get_component<storage>()) store->allcomputercars = computer_trackers;
    if (GameObject* laps = engine().find("Lap Counter"))
        if (auto* display = laps->get_component<lap_script>()) display->PlayerCar = player;
}

std::vector<int> Classic_Race_Manager::places_by_rank(const std::vector<int>& ranks) {
    std::vector<int> order(ranks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ranks[size_t(a)] < ranks[size_t(b)]; });
    std::vector<int> places(ranks.size());
    for (size_t place = 0; place < order.size(); ++place) places[size_t(order[place])] = int(place);
    return places;
}

// Once the player is home the lines stay as they stood at the finish.
void Classic_Race_Manager::on_late_update() {
    if (place_finished >= 0) return;
    std::vector<RaceTracker*> trackers{player_tracker.get()};
    for (const Ref<Computer_Car_Script>& car : computer_trackers) trackers.push_back(car.get());
    if (std::find(trackers.begin(), trackers.end(), nullptr) != trackers.end()) return;
    std::vector<int> ranks;
    for (const RaceTracker* tracker : trackers) ranks.push_back(tracker->raceposition);
    const std::vector<int> places = places_by_rank(ranks);
    for (size_t i = 0; i < trackers.size(); ++i)
        if (auto* status = trackers[i]->object().get_component<CarStatus>()) status->Show_ui_YourPosition(places[i]);
}

// The game ends the way a lap level's does, with the place the lap display counted.
void Classic_Race_Manager::RaceFinished(int positionfinished) {
    const int cars = 1 + int(computer_trackers.size());
    place_finished = std::clamp(positionfinished - 2, 0, cars - 1);
    CarStatus* status = player_tracker ? player_tracker->object().get_component<CarStatus>() : nullptr;
    if (!status) return;
    status->car_Position = place_finished;
    status->End_Game();
}

}  // namespace velkaro
