#include "frontend/loading_text.hpp"

#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"

namespace velkaro {

VELKARO_COMPONENT(loading_text)

// An unknown name is the scene manager's to report; the running scene stays.
void loading_text::start_loading(std::string scene_name) { engine().scenes().load(scene_name); }

void loading_text::start_loading_loaded() { engine().scenes().load(engine().scenes().active_name()); }

}  // namespace velkaro
