/*
 * Supplies the two pieces the shared tracker leaves to a computer car: the list of cars it is
 * ranked against, and the way its rank is shown, as a material on a separate marker object. The
 * rank counts the cars ahead and indexes the materials directly, so entry 0 is the look of the
 * leading car.
 */
#include "racing/computer_car_script.hpp"

#include "platform/game_object.hpp"
#include "platform/mesh_renderer.hpp"
#include "racing/player_pos_gui.hpp"

namespace velkaro {

VELKARO_COMPONENT(Computer_Car_Script);

void Computer_Car_Script::describe(Description<Computer_Car_Script>& d) {
    using C = Computer_Car_Script;
    d.inherit<RaceTracker>();
    d.field("hasbeenaddedtofinishingposition", &C::hasbeenaddedtofinishingposition)
        .field("textureEnabled", &C::textureEnabled)
        .field("objecttochangetexture", &C::objecttochangetexture)
        .field("positionTextures", &C::positionTextures)
        .field("playercar", &C::playercar)
        .field("othercomputercars", &C::othercomputercars);
}

std::vector<const RaceTracker*> Computer_Car_Script::rivals() const {
    std::vector<const RaceTracker*> others;
    // A reference to nothing goes in as null, so whoever walks this list must expect null entries.
    for (const Ref<Computer_Car_Script>& car : othercomputercars) others.push_back(car.get());
    if (GameObject* player = playercar.get()) others.push_back(player->get_component<player_pos_gui>());
    return others;
}

void Computer_Car_Script::show_rank() {
    auto* marker = objecttochangetexture ? objecttochangetexture->get_component<MeshRenderer>() : nullptr;
    if (!marker) return;
    marker->set_enabled(textureEnabled);
    // A rank beyond the last material leaves the previous one on the marker.
    if (textureEnabled && raceposition >= 0 && raceposition < int(positionTextures.size()))
        marker->material = positionTextures[raceposition];
}

}  // namespace velkaro
