#include "audio/audio_sources_collector.hpp"

#include "audio/audiopause_volume.hpp"
#include "platform/engine.hpp"

namespace velkaro {

VELKARO_COMPONENT(AudioSourcesCollector);

namespace {

// Containers already switched off count too: the resume switches them on
// with the others.
void collect_tagged(GameObject& object, const std::string& tag, std::vector<Ref<GameObject>>& out) {
    if (object.destroy_pending()) return;
    if (object.compare_tag(tag)) out.emplace_back(&object);
    for (auto& child : object.children()) collect_tagged(*child, tag, out);
}

}  // namespace

void AudioSourcesCollector::Add_Object(GameObject* obj) { objects.emplace_back(obj); }

void AudioSourcesCollector::Update_AudioPause() {
    for (auto& registered : objects) {
        if (!registered) continue;
        // A switched-off container still gets the new volume for when it comes back.
        if (auto* volume = registered->get_component<audiopause_volume>()) volume->update_value();
    }
}

void AudioSourcesCollector::mute_em_all() {
    all.clear();
    for (auto& root : engine().roots()) collect_tagged(*root, "All_Audio_Sources", all);
    for (auto& container : all) container->set_active(false);
}

void AudioSourcesCollector::UnMute_em_all() {
    for (auto& container : all)
        if (container) container->set_active(true);
}

}  // namespace velkaro
