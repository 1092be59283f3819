#include "platform/render/shader_sources.hpp"

namespace velkaro::render::shader_sources {

// Light and fog are worked out per corner: the software rasteriser pays for
// every instruction and every interpolated value of the fragment stage once
// per pixel, and low-poly faces are flat anyway. The fog's distance is the
// depth along the view, which is exact across a face of any size.
const char* const lit_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec4 u_color;
uniform vec4 u_main_tex_st;  // xy scale, zw offset
uniform float u_wave;
uniform float u_time;
uniform bool u_two_sided;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform vec3 u_ambient;
uniform vec3 u_camera_position;
uniform vec3 u_camera_forward;
uniform int u_fog_mode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec2 u_fog_range;

out vec4 v_color;  // lit
out vec2 v_uv;
out float v_fog;  // linear: the part of the colour kept, unclamped; otherwise the depth

void main() {
    vec3 p = a_position;
    // Cloth: still at the pole (u = 0), swinging more towards the free end.
    if (u_wave > 0.0) p.z += u_wave * a_uv.x * sin(a_uv.x * 9.0 - u_time * 6.0);
    vec4 world = u_model * vec4(p, 1.0);
    vec3 n = normalize(u_normal_matrix * a_normal);
    float facing = dot(n, -u_sun_direction);
    vec3 light = u_ambient + u_sun_color * (u_two_sided ? abs(facing) : max(facing, 0.0));
    v_color = u_color * a_color * vec4(light, 1.0);
    v_uv = a_uv * u_main_tex_st.xy + u_main_tex_st.zw;
    float depth = dot(world.xyz - u_camera_position, u_camera_forward);
    v_fog = u_fog_mode == 1 ? (u_fog_range.y - depth) / (u_fog_range.y - u_fog_range.x) : depth;
    gl_Position = u_view_projection * world;
}
)";

// Built once per variant: TEXTURED 0/1 and FOG 0 (off), 1 (linear),
// 2 (exponential), 3 (exponential squared), so no pixel runs a branch or
// interpolates what it does not use.
const char* const lit_fragment = R"(#version 330 core
in vec4 v_color;
#if TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#if FOG
in float v_fog;
uniform float u_fog_density;
uniform vec3 u_fog_color;
#endif

out vec4 o_color;

void main() {
    vec4 c = v_color;
#if TEXTURED
    c *= texture(u_texture, v_uv);
#endif
#if FOG == 1
    c.rgb = mix(u_fog_color, c.rgb, clamp(v_fog, 0.0, 1.0));
#elif FOG == 2
    c.rgb = mix(u_fog_color, c.rgb, clamp(exp(-u_fog_density * v_fog), 0.0, 1.0));
#elif FOG == 3
    float k = u_fog_density * v_fog;
    c.rgb = mix(u_fog_color, c.rgb, clamp(exp(-k * k), 0.0, 1.0));
#endif
    o_color = c;
}
)";

// The gradient sky: a dome of directions around the camera, coloured at its
// corners and pushed to the far plane, drawn after the opaque surfaces so
// that only the pixels nothing covers pay for it (little more than a copy).
const char* const sky_dome_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_direction;

uniform mat4 u_view_projection;
uniform vec4 u_zenith;
uniform vec4 u_horizon;
uniform float u_rotation;  // radians about the vertical ("_Rotation")
uniform float u_clouds;    // 0 a clear sky, 1 thick clouds ("_Clouds")

out vec3 v_color;

void main() {
    float up = clamp(a_direction.y, 0.0, 1.0);
    vec3 sky = mix(u_horizon, u_zenith, sqrt(up)).rgb;
    // Soft cloud banks in a band above the horizon, per corner: they turn with the sky.
    float around = atan(a_direction.x, a_direction.z) - u_rotation;
    float band = smoothstep(0.03, 0.22, up) * (1.0 - smoothstep(0.4, 0.85, up));
    float puff = 0.5 + 0.5 * sin(around * 5.0 + 1.7 * sin(around * 3.0)) * cos(around * 2.0 - up * 6.0);
    v_color = mix(sky, vec3(1.0), u_clouds * band * smoothstep(0.45, 0.85, puff));
    gl_Position = (u_view_projection * vec4(a_direction, 0.0)).xyww;  // a direction: no translation
}
)";

const char* const sky_dome_fragment = R"(#version 330 core
in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); }
)";

// The panorama sky: one triangle over the whole viewport at the far plane.
// Points of the near and far planes are affine across the screen, so the
// ray between them interpolates.
const char* const sky_panorama_vertex = R"(#version 330 core
uniform mat4 u_inverse_view_projection;
out vec3 v_direction;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 near = u_inverse_view_projection * vec4(corner, -1.0, 1.0);
    vec4 far = u_inverse_view_projection * vec4(corner, 1.0, 1.0);
    v_direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const sky_panorama_fragment = R"(#version 330 core
in vec3 v_direction;

uniform vec4 u_tint;
uniform sampler2D u_texture;
uniform float u_rotation;  // radians about the vertical

out vec4 o_color;

const float pi = 3.14159265;

void main() {
    vec3 dir = normalize(v_direction);
    float yaw = atan(dir.x, dir.z) - u_rotation;
    vec2 uv = vec2(fract(yaw / (2.0 * pi) + 0.5), asin(clamp(dir.y, -1.0, 1.0)) / pi + 0.5);
    o_color = vec4((textureLod(u_texture, uv, 0.0) * u_tint).rgb, 1.0);
}
)";

std::string with_defines(const char* source, const std::string& defines) {
    const std::string text(source);
    const std::size_t line_end = text.find('\n');
    if (line_end == std::string::npos) return defines + text;
    return text.substr(0, line_end + 1) + defines + text.substr(line_end + 1);
}

}  // namespace velkaro::render::shader_sources
