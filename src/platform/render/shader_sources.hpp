// The GLSL of the lit surfaces and of the sky.
#pragma once

namespace velkaro::render::shader_sources {

extern const char* const lit_vertex;
extern const char* const lit_fragment;
extern const char* const sky_vertex;
extern const char* const sky_fragment;

}  // namespace velkaro::render::shader_sources
