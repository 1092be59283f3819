// The lit surface program in each of its variants (textured or not, each fog
// mode), all built up front so a missing one fails at start, not mid-race.
#pragma once
#include <array>
#include <memory>

#include "platform/render/shader_program.hpp"
#include "platform/render/view.hpp"

namespace velkaro::render {

class LitShaders {
public:
    // Null, with the compiler's complaint in the log, when any variant does not build.
    static std::unique_ptr<LitShaders> build();

    ShaderProgram& program(bool textured, int fog_mode) { return *programs_[index(textured, fog_mode)]; }

private:
    static constexpr int fog_modes = 4;  // off, linear, exponential, exponential squared
    static int index(bool textured, int fog_mode) { return (textured ? fog_modes : 0) + fog_mode; }
    std::array<std::unique_ptr<ShaderProgram>, 2 * fog_modes> programs_;
};

// The number the lit shaders know a fog by: 0 when it is off.
int fog_mode_number(const Fog& fog);

}  // namespace velkaro::render
