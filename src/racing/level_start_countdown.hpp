// The steps of the start countdown, called by the countdown display's
// animation: a camera and a voice line per step, then the release of the
// cars and the display put away.
#pragma once
#include <memory>

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Level_Start_Countdown final : public Component {
public:
    Ref<AudioSource> audio_player;
    std::shared_ptr<AudioClip> three;
    std::shared_ptr<AudioClip> two;
    std::shared_ptr<AudioClip> one;
    std::shared_ptr<AudioClip> go_go;
    Ref<GameObject> player_obj;

    void on_start() override;

    void PlaySFX(int num);
    void Start_Race();
    void destroy();

    static void describe(Description<Level_Start_Countdown>& d);

private:
    void play(const std::shared_ptr<AudioClip>& line);
};

}  // namespace velkaro
