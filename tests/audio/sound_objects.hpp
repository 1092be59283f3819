// Sound objects built the way the car package builds them: an audio source
// and a volume component, set up before the object wakes.
#pragma once
#include <string>

#include "audio/audiopause_volume.hpp"
#include "platform/audio_source.hpp"
#include "platform/engine.hpp"

namespace velkaro::test {

inline GameObject* make_sound_object(Engine& engine, const std::string& name, const std::string& clip, bool is_music,
                                     GameObject* parent = nullptr) {
    auto object = std::make_unique<GameObject>(name);
    auto* source = object->add_component<AudioSource>();
    source->clip = engine.assets().audio_clip(clip);
    source->loop = true;
    source->play_on_awake = true;
    object->add_component<audiopause_volume>()->isMusic = is_music;
    return engine.attach(std::move(object), parent);
}

}  // namespace velkaro::test
