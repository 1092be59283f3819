#include "platform/render/shader_sources.hpp"

namespace velkaro::render::shader_sources {

const char* const lit_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec4 u_main_tex_st;  // xy scale, zw offset
uniform float u_wave;
uniform float u_time;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
    vec3 p = a_position;
    // Cloth: still at the pole (u = 0), swinging more towards the free end.
    if (u_wave > 0.0) p.z += u_wave * a_uv.x * sin(a_uv.x * 9.0 - u_time * 6.0);
    vec4 world = u_model * vec4(p, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_uv = a_uv * u_main_tex_st.xy + u_main_tex_st.zw;
    v_color = a_color;
    gl_Position = u_view_projection * world;
}
)";

const char* const lit_fragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform vec4 u_color;
uniform bool u_has_texture;
uniform sampler2D u_texture;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform vec3 u_ambient;
uniform vec3 u_camera_position;
uniform int u_fog_mode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec2 u_fog_range;
uniform float u_fog_density;
uniform vec3 u_fog_color;

out vec4 o_color;

float fog_keep(float d) {
    if (u_fog_mode == 1) return (u_fog_range.y - d) / (u_fog_range.y - u_fog_range.x);
    if (u_fog_mode == 2) return exp(-u_fog_density * d);
    float k = u_fog_density * d;
    return exp(-k * k);
}

void main() {
    vec4 base = u_color * v_color;
    if (u_has_texture) base *= texture(u_texture, v_uv);
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, -u_sun_direction), 0.0);
    vec3 rgb = base.rgb * (u_ambient + u_sun_color * sun);
    if (u_fog_mode != 0) {
        float keep = clamp(fog_keep(distance(v_world, u_camera_position)), 0.0, 1.0);
        rgb = mix(u_fog_color, rgb, keep);
    }
    o_color = vec4(rgb, base.a);
}
)";

const char* const sky_vertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
    // One triangle that covers the whole viewport.
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    v_ndc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const sky_fragment = R"(#version 330 core
in vec2 v_ndc;

uniform mat4 u_inverse_view_projection;
uniform vec4 u_zenith;
uniform vec4 u_horizon;
uniform bool u_has_texture;
uniform sampler2D u_texture;
uniform float u_rotation;  // radians about the vertical

out vec4 o_color;

const float pi = 3.14159265;

void main() {
    vec4 near = u_inverse_view_projection * vec4(v_ndc, -1.0, 1.0);
    vec4 far = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    if (u_has_texture) {
        float yaw = atan(dir.x, dir.z) - u_rotation;
        vec2 uv = vec2(fract(yaw / (2.0 * pi) + 0.5), asin(clamp(dir.y, -1.0, 1.0)) / pi + 0.5);
        o_color = vec4((textureLod(u_texture, uv, 0.0) * u_zenith).rgb, 1.0);
    } else {
        o_color = vec4(mix(u_horizon, u_zenith, sqrt(clamp(dir.y, 0.0, 1.0))).rgb, 1.0);
    }
}
)";

}  // namespace velkaro::render::shader_sources
