// Receiver of the classic lap display's "RaceFinished" broadcast, so that
// the broadcast has someone to reach; the finishing place needs no action.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class GeneralEndOfRaceListener final : public Component {
public:
    void RaceFinished(int positionFinished);

    static void describe(Description<GeneralEndOfRaceListener>& d) {
        d.operation("RaceFinished", &GeneralEndOfRaceListener::RaceFinished);
    }
};

}  // namespace velkaro
