// The player hears the world from the camera tagged "MainCamera": once a
// frame the output's listener is put where that camera stands, facing where
// it looks, so cars are heard from where they are on the screen.
#pragma once

namespace velkaro {

class AudioBackend;
class Engine;

// Leaves the listener where it was when no active camera carries the tag.
void listen_from_main_camera(Engine& engine, AudioBackend& output);

}  // namespace velkaro
