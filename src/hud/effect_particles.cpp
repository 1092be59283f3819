/*
 * Keeps a fixed ring of pieces and recycles them, so emitting creates no new objects once the pool
 * is built. emit starts the piece under the cursor, and on_update ages and moves the flying ones
 * and puts them to rest. A piece flies as long as its kind pointer is set; live_ counts those
 * pieces and has to change together with the pointer. Kinds are held and compared by address, so a
 * kind passed in must outlive its pieces.
 */
#include "hud/effect_particles.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"

namespace velkaro {

VELKARO_COMPONENT(effect_particles);

namespace particles {
// material, mesh, seconds, sizes, gravity, drag, stretch
const particle_kind spark{"spark", "box", 0.4f, 0.26f, 0.09f, 9.f, 1.5f, 6.f};
// Negative gravity makes a kind rise: at -0.4 the smoke gains 0.4 metres a second upwards each
// second, before drag.
const particle_kind tyre_smoke{"tyre_smoke", "sphere", 0.6f, 0.3f, 1.4f, -0.4f, 1.f, 1.f};
const particle_kind nitro_ember{"nitro_flame", "sphere", 0.3f, 0.7f, 0.15f, 0.f, 1.f, 1.f};
const particle_kind sand_dust{"dust_sand", "sphere", 0.45f, 0.3f, 1.4f, -0.2f, 0.3f, 1.f};
const particle_kind snow_dust{"dust_snow", "sphere", 0.45f, 0.3f, 1.4f, -0.1f, 0.3f, 1.f};
const particle_kind flash{"hit_flash", "sphere", 0.2f, 2.f, 9.f, 0.f, 0.f, 1.f};
const particle_kind fireball{"hit_fire", "sphere", 0.55f, 1.8f, 5.f, -2.f, 3.f, 1.f};
const particle_kind blast_smoke{"hit_smoke", "sphere", 1.8f, 1.5f, 6.f, -1.2f, 1.5f, 1.f};
const particle_kind debris{"debris", "box", 1.2f, 0.22f, 0.18f, 14.f, 0.3f, 1.f};
}  // namespace particles

void effect_particles::describe(Description<effect_particles>& d) {
    d.field("pieces_kept", &effect_particles::pieces_kept);
}

effect_particles& effect_particles::of_scene() {
    if (auto* pool = engine().find_object_of_type<effect_particles>()) return *pool;
    auto* pool = engine().create_object("Effect Particles")->add_component<effect_particles>();
    pool->build();
    return *pool;
}

void effect_particles::build() {
    pieces_.reserve(size_t(std::max(pieces_kept, 0)));
    for (int i = 0; i < pieces_kept; ++i) {
        GameObject* piece = engine().create_object("Particle", &object());
        auto* renderer = piece->add_component<MeshRenderer>();
        renderer->own_material().transparent = true;
        piece->set_active(false);
        pieces_.push_back({Ref<GameObject>(piece), renderer});
    }
}

Color effect_particles::colour_of(const particle_kind& kind) {
    // A colour is looked up once per kind and then kept, including the opaque white used when the
    // material is not found.
    for (const auto& [known, colour] : colours_)
        if (known == &kind) return colour;
    const auto material = engine().assets().material(kind.material);
    const Color colour = material ? material->color : Color{1, 1, 1, 1};
    colours_.emplace_back(&kind, colour);
    return colour;
}

void effect_particles::emit(const particle_kind& kind, const Vec3& at, const Vec3& velocity) {
    if (pieces_.empty()) return;
    Piece& piece = pieces_[next_];
    // Moved on before the object is checked, so a piece whose object is gone cannot block the
    // ring. With 220 pieces, index 219 is followed by 0.
    next_ = (next_ + 1) % pieces_.size();
    GameObject* o = piece.object.get();
    if (!o) return;
    // A piece taken over in mid-flight is already counted; counting it again would keep live_
    // above 0 for good.
    if (!piece.kind) ++live_;
    piece.kind = &kind;
    piece.velocity = velocity;
    piece.age = 0.f;
    const Color colour = colour_of(kind);
    // Kept apart because place overwrites the material's alpha as the piece fades.
    piece.alpha = colour.a;
    piece.renderer->mesh = kind.mesh;
    piece.renderer->own_material().color = colour;
    // Placed and sized before it is switched on, so it does not show up where its last flight
    // ended.
    o->set_position(at);
    place(piece, 0.f);
    if (!o->active_self()) o->set_active(true);
}

int effect_particles::flying(const particle_kind& kind) const {
    return int(std::count_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.kind == &kind; }));
}

// Size, heading and fade at `t` of its life.
void effect_particles::place(Piece& piece, float t) {
    const particle_kind& kind = *piece.kind;
    GameObject& o = *piece.object;
    const float size = kind.start_size + (kind.end_size - kind.start_size) * t;
    if (kind.stretch > 1.f) {
        // A streak along its flight, longer the faster it goes.
        const float speed = glm::length(piece.velocity);
        const Vec3 along = speed > 1e-3f ? piece.velocity / speed : Vec3(0, 0, 1);
        // Close to vertical, the flight is almost parallel to the up vector and gives no reliable
        // heading, so the former rotation stays.
        if (std::abs(along.y) < 0.98f) o.set_rotation(glm::quatLookAt(along, Vec3(0, 1, 0)));
        // For a stretch of 6, a piece at 5 metres a second is drawn 1 + 0.6 * 5 = 4 times as long
        // as wide; above about 8.3 the cap of 6 holds.
        o.set_local_scale({size, size, size * std::min(kind.stretch, 1.f + 0.6f * speed)});
    } else {
        o.set_local_scale({size, size, size});
    }
    // Full for the first part of its life, then fading out.
    const float left = std::clamp((1.f - t) / 0.6f, 0.f, 1.f);
    piece.renderer->own_material().color.a = piece.alpha * left;
}

void effect_particles::on_update() {
    if (live_ == 0) return;
    const float dt = delta_time();
    for (Piece& piece : pieces_) {
        if (!piece.kind) continue;
        GameObject* o = piece.object.get();
        piece.age += dt;
        const float t = piece.age / piece.kind->seconds;
        // A piece whose object has gone is retired here as well, so live_ can still return to 0.
        if (!o || t >= 1.f) {
            if (o) o->set_active(false);
            piece.kind = nullptr;
            --live_;
            continue;
        }
        piece.velocity.y -= piece.kind->gravity * dt;
        // Held at 0 because a long frame could otherwise reverse the flight: drag 3 over half a
        // second would give -0.5.
        piece.velocity *= std::max(0.f, 1.f - piece.kind->drag * dt);
        o->set_position(o->position() + piece.velocity * dt);
        place(piece, t);
    }
}

}  // namespace velkaro
