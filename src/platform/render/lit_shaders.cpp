/*
 * Compiles the same lit sources once for each pairing of textured or not with a fog mode, told
 * apart by the TEXTURED and FOG defines. The first variant that fails ends the build.
 */
#include "platform/render/lit_shaders.hpp"

#include <string>

#include "platform/render/shader_sources.hpp"

namespace velkaro::render {

std::unique_ptr<LitShaders> LitShaders::build() {
    auto shaders = std::unique_ptr<LitShaders>(new LitShaders);
    for (int textured = 0; textured < 2; ++textured)
        for (int fog = 0; fog < fog_modes; ++fog) {
            const std::string defines =
                "#define TEXTURED " + std::to_string(textured) + "\n#define FOG " + std::to_string(fog) + "\n";
            auto program = ShaderProgram::build("lit", shader_sources::lit_vertex,
                                                shader_sources::with_defines(shader_sources::lit_fragment, defines));
            if (!program) return nullptr;
            // Untextured variants fill slots 0 to 3 and textured ones 4 to 7, so textured with fog
            // 2 lands in slot 6.
            shaders->programs_[std::size_t(index(textured != 0, fog))] = std::move(program);
        }
    return shaders;
}

// These numbers are the FOG values compiled in build() and must stay below fog_modes, since they
// also pick the program's slot.
int fog_mode_number(const Fog& fog) {
    if (!fog.enabled) return 0;
    switch (fog.mode) {
        case FogMode::linear: return 1;
        case FogMode::exponential: return 2;
        case FogMode::exponential_squared: return 3;
    }
    return 0;
}

}  // namespace velkaro::render
