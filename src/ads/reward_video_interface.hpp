// A rewarded-video offer button: the video plays, and only a video watched
// to the end pays, either the results screen's coin bonus or a coin gift
// shown on a panel. On phones the offer shows only while a video is ready.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class reward_video_interface final : public Component {
public:
    bool is_double_coins = false;         // the reward is the results screen's coin bonus
    bool is_any_panel_to_enable = false;  // the reward is a coin gift on a panel
    bool random_coins_or_not = false;
    int how_much_coins_to_give = 0;
    int random_range_start = 0;
    int random_range_end = 0;  // excluded
    Ref<GameObject> panel_to_enable_for_reward;
    Ref<TextLabel> coins_text;
    Ref<GameObject> ingameGUI_script;  // the in-game interface, found when the reward arrives

    void on_start() override;
    void on_enable() override;

    void double_coins_pressed();
    // `advertiser` is not used.
    void CompleteMethod(bool completed, const std::string& advertiser);
    void panel_close_button();

    static void describe(Description<reward_video_interface>& d);

private:
    void show_when_ready();
};

}  // namespace velkaro
