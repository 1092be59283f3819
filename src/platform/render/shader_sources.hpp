// The GLSL of the lit surfaces and of the sky.
#pragma once
#include <string>

namespace velkaro::render::shader_sources {

extern const char* const lit_vertex;
extern const char* const lit_fragment;
extern const char* const sky_dome_vertex;
extern const char* const sky_dome_fragment;
extern const char* const sky_panorama_vertex;
extern const char* const sky_panorama_fragment;

// The source with `defines` ("#define NAME VALUE" lines) after its version line.
std::string with_defines(const char* source, const std::string& defines);

}  // namespace velkaro::render::shader_sources
