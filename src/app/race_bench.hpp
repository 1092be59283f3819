// The headless race benchmark: computer drivers race every car round the
// test circuit at full speed, nothing drawn, and the run tells how many
// simulated seconds pass per second of wall-clock time.
#pragma once
#include <vector>

namespace velkaro {

class Engine;
class GameObject;

// Loads the scene "test_track" (the engine needs its physics system) and
// fields `cars` cars: the scene's own first, then copies of a computer car
// lined up behind the grid; extra scene cars are removed. Every car's
// computer driver is switched on, the player's too. Empty when the scene
// cannot be loaded.
std::vector<GameObject*> line_up_race(Engine& engine, int cars);

struct RaceTiming {
    int cars = 0;
    int laps = 0;
    double simulated_seconds = 0;
    double wall_seconds = 0;  // of the ticks alone, loading left out
    bool finished = false;    // every car covered its laps in good time
    // Simulated seconds at which each car, in grid order, covered its laps
    // (0 for one that never did).
    std::vector<double> finish_seconds;
};

// Races the lined-up cars for `laps` laps of the path, ticking the engine
// by 0.02 s until every car has covered them. Cars are not set up: an
// unfinished timing with no cars.
RaceTiming race_cars(Engine& engine, int cars, int laps);

// race_cars, then prints as its last line
// "race-bench: cars=N laps=L simulated=S wall=W speedup=X". Returns 0, or 1
// when the race cannot be set up or a car does not finish in good time.
int run_race_bench(Engine& engine, int cars, int laps);

}  // namespace velkaro
