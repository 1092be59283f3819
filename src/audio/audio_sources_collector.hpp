// The car-sound registry of a scene (on the object tagged "Objects_Collector"):
// every sound object a car makes is registered here so the settings can
// refresh their volumes, and the pause switches every car's sound container
// ("All_Audio_Sources") off and back on.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AudioSourcesCollector final : public Component {
public:
    std::vector<Ref<GameObject>> objects;  // in order of registration, never removed
    std::vector<Ref<GameObject>> all;      // the containers the last pause switched off

    void Add_Object(GameObject* obj);
    // Re-applies the stored setting to every registered object still there.
    void Update_AudioPause();
    void mute_em_all();
    void UnMute_em_all();

    static void describe(Description<AudioSourcesCollector>& d) {
        d.field("objects", &AudioSourcesCollector::objects).field("all", &AudioSourcesCollector::all);
        d.operation("Add_Object", &AudioSourcesCollector::Add_Object)
            .operation("Update_AudioPause", &AudioSourcesCollector::Update_AudioPause)
            .operation("mute_em_all", &AudioSourcesCollector::mute_em_all)
            .operation("UnMute_em_all", &AudioSourcesCollector::UnMute_em_all);
    }
};

}  // namespace velkaro
