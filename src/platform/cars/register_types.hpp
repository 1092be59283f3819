// Puts this folder's component types into the type registry, once, so that scene
// files, messages and the console find them by name. A program calls it for
// every folder it links.
#pragma once

namespace velkaro {

void register_cars_types();

}  // namespace velkaro
