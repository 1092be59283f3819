// Mirrors the classic lap display's finish for whatever reads it.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class lap_script;

class GeneralEndOfRace final : public Component {
public:
    Ref<lap_script> lapScript;
    bool hasFinished = false;
    bool hasFadedGUIIn = false;
    int positionFinished = 0;

    void on_update() override;

    static void describe(Description<GeneralEndOfRace>& d);
};

}  // namespace velkaro
