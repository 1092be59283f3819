// Puts the engine's own component types into the type registry, once, so
// that scene files, messages and the console find them by name. The engine
// calls it as it starts.
#pragma once

namespace velkaro {

void register_engine_types();

}  // namespace velkaro
