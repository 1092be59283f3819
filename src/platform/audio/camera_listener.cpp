/*
 * Looks the tagged camera up afresh on every call, so a change of camera is followed without any
 * registration.
 */
#include "platform/audio/camera_listener.hpp"

#include "platform/audio_backend.hpp"
#include "platform/engine.hpp"

namespace velkaro {

void listen_from_main_camera(Engine& engine, AudioBackend& output) {
    GameObject* camera = engine.find_with_tag("MainCamera");
    if (!camera || !camera->active_in_hierarchy()) return;
    output.set_listener(camera->position(), camera->forward(), camera->up());
}

}  // namespace velkaro
