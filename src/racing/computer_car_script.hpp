// The classic tracker of a computer car: it ranks the car against the other
// computer cars and the player's and shows the rank on its marker mesh.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "racing/race_tracker.hpp"

namespace velkaro {

class Computer_Car_Script final : public RaceTracker {
public:
    bool hasbeenaddedtofinishingposition = false;  // counted by the lap display
    bool textureEnabled = true;
    Ref<GameObject> objecttochangetexture;                    // the marker mesh
    std::vector<std::shared_ptr<Material>> positionTextures;  // by raceposition
    Ref<GameObject> playercar;                                // carries the player's tracker
    std::vector<Ref<Computer_Car_Script>> othercomputercars;

    static void describe(Description<Computer_Car_Script>& d);

protected:
    std::vector<const RaceTracker*> rivals() const override;
    void show_rank() override;
};

}  // namespace velkaro
