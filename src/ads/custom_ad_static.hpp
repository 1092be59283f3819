// A single house-ad tile that cycles through our games every 2 seconds of
// game time: the game's picture, its name, and the package id its button
// opens. The three lists are parallel.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class custom_ad_static final : public Component {
public:
    static constexpr float cycle_seconds = 2.f;

    Ref<GameObject> icon;  // holds the image widget
    Ref<TextLabel> game_name;
    std::vector<std::shared_ptr<Picture>> game_images;
    std::vector<std::string> game_names;
    std::vector<std::string> games_links;  // store package ids
    std::string pkg_id;                    // the game on show

    void on_enable() override;
    void on_disable() override;

    void open_link();
    void open_sponsored_link();

    static void describe(Description<custom_ad_static>& d);

private:
    Sequence cycle();
};

}  // namespace velkaro
