// The look of the active environment: fog, sky and ambient light chosen by
// the environment number of the current level.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class env_start_meta final : public Component {
public:
    std::vector<std::shared_ptr<Material>> skyboxes;  // by environment number
    std::vector<Color> ambient_color;                 // by environment number
    float fog_intial_value = 0.002f;
    float fog_final_value = 0.003f;
    bool is_fog = false;
    int env_Number = 0;

    void on_start() override;

    static void describe(Description<env_start_meta>& d);
};

}  // namespace velkaro
