// The level record of the on-foot game type: where the player (and, on a
// flying level, the flying robot) starts. Most of its fields are scene data
// that nothing reads.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class array_start_pos final : public Component {
public:
    enum class LevelType { zipline, Tanks, EnemyBoss, Simple };

    std::vector<std::string> objectiveTexts;
    bool is_zipline_level = false;
    LevelType Level_Type = LevelType::zipline;
    int NumOfTanks = 0;
    std::string level_text;
    Ref<GameObject> cameraPath;
    Ref<GameObject> gizmoToFollow;
    std::vector<Ref<GameObject>> enemy_spawners;
    bool isFlyLevel = true;
    std::vector<Ref<GameObject>> array_enemy_pos;
    std::vector<int> level_elements;
    Ref<GameObject> player_start_pos;
    Ref<GameObject> player_fly_start_pos;
    Vec3 rot_x_limits{-360, 360, 0};
    Vec3 rot_y_limits{-360, 360, 0};
    bool should_not_fog = false;
    Vec2 speed_of_bird{3.5f, 5.f};
    float speed_of_chasing = 4.f;
    float total_time = 0.f;
    bool is_static = false;

    void on_create() override;
    void on_start() override;

    static void describe(Description<array_start_pos>& d);

private:
    void place_player();
};

}  // namespace velkaro

VELKARO_ENUM(velkaro::array_start_pos::LevelType, "zipline", "Tanks", "EnemyBoss", "Simple")
