// What the classic trackers of the player's and the computer cars share:
// every frame a car ranks itself against its rivals, counts laps as it
// passes from the highest sensor number to 0 (backward crossings cancel
// later forward ones), finds its nearest sensor and measures how far it is
// between the previous and the next sensor.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class position_sensor;

class RaceTracker : public Component {
public:
    int raceposition = 0;  // cars ahead of this one
    int positionn = 0;     // number of the nearest sensor at the last update
    int lastposition = 0;
    float positionpercenage = 0.f;  // NaN when a neighbouring sensor is missing
    std::vector<Ref<GameObject>> positionobjectarray;
    Ref<GameObject> closest;
    Ref<position_sensor> script;
    int currentlap = 1;
    int numbergoneback = 0;
    int numberofpositions = 0;  // the highest sensor number

    void on_start() override;
    void on_update() override;

    // Whether `other` is ahead of `self`; an undefined percentage counts `other` as ahead.
    static bool is_ahead(const RaceTracker& other, const RaceTracker& self);

    static void describe(Description<RaceTracker>& d);

protected:
    virtual std::vector<const RaceTracker*> rivals() const = 0;
    virtual void show_rank() {}

private:
    void rank();
    void count_laps();
    void find_nearest_sensor();
    void measure_progress();
    GameObject* nearest_numbered(int number) const;
};

}  // namespace velkaro
