// The career's goal while the player drives free in the city: the next race
// point named with its distance on screen, an arrow over the car turned
// towards it and a dotted route to it on the minimap. The next race is the
// newest level whose point is offered; the goal shows only while its panel
// does (the city's free drive) and there is a point to name, and takes the
// arrow and route away with it. The plate hugs its words, and never grows
// past `widest` (it keeps clear of the banner at the top centre).
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class career_goal final : public Component {
public:
    std::vector<Ref<GameObject>> race_points;  // by level number; 0 unused
    Ref<TextLabel> goal_text;                  // "LEVEL 3  ·  240 m"
    Ref<TextLabel> goal_caption;               // "NEXT RACE", over the text
    float widest = 340.f;                      // reference pixels
    Ref<GameObject> goal_arrow;                // holds a Target_Arrow
    std::vector<Ref<GameObject>> route_dots;   // map-only markers from the car to the goal

    void on_update() override;
    void on_disable() override;

    // The point of the next race: the highest level whose point is offered; null when none is.
    GameObject* next_race_point(int* level = nullptr) const;

    static void describe(Description<career_goal>& d);

private:
    void show_guides(bool shown);
    void show_plate(bool shown);
    void fit_plate();
};

}  // namespace velkaro
