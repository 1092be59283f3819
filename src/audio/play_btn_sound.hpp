// The interface's button click, on the main camera's object: buttons send it
// "Click". It plays whatever the sound setting says; only a volume component
// on the same source makes it quieter or silent.
#pragma once
#include <memory>

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class play_btn_Sound final : public Component {
public:
    Ref<AudioSource> asource;  // the object's own source, taken at start
    std::shared_ptr<AudioClip> btn_click;

    void on_start() override;
    void Click();

    static void describe(Description<play_btn_Sound>& d) {
        d.field("asource", &play_btn_Sound::asource).field("btn_click", &play_btn_Sound::btn_click);
        d.operation("Click", &play_btn_Sound::Click);
    }
};

// What every interface button does: "Click" to the main camera's object.
void play_button_click();

}  // namespace velkaro
