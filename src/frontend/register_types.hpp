// Puts this folder's component types into the type registry and its cross-scene
// statics into theirs, once, so that scene files, messages and the console
// find them by name. A program calls it for every folder it links.
#pragma once

namespace velkaro {

void register_frontend_types();

}  // namespace velkaro
