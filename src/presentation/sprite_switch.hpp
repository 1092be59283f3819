// The picture of a music or sound toggle: `image_1` while it is on, `image_2`
// while it is off, from the stored "music_value" or "sound_value".
#pragma once
#include <memory>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class sprite_switch final : public Component {
public:
    bool is_music = false;
    std::shared_ptr<Picture> image_1;  // on
    std::shared_ptr<Picture> image_2;  // off
    Ref<Image> image_com;              // the button's own, taken at the start

    void on_start() override;
    void sprite_swap();
    void sprite_swap2();

    static void describe(Description<sprite_switch>& d);

private:
    void show_setting(const char* key, bool only_whole_values);
};

}  // namespace velkaro
