// The sparks, dust, smoke and chunks a race throws: one pool of pieces for
// the scene, made once, the oldest reused when every piece is flying, so a
// pile-up costs no more than a scrape. Each piece flies by its velocity,
// falls by its kind's gravity, slows by its drag, and grows or shrinks and
// fades over its kind's life.
#pragma once
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/random.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class MeshRenderer;

struct particle_kind {
    const char* material;  // its colour, from the scene's materials
    const char* mesh;      // "sphere" or "box"
    float seconds;
    float start_size, end_size;  // metres
    float gravity;               // metres a second squared, downwards
    float drag;                  // share of its speed lost a second
    float stretch;               // drawn this many times longer along its flight (1: round)
};

namespace particles {
extern const particle_kind spark;        // a hot fleck off metal on a wall or a car
extern const particle_kind tyre_smoke;   // white, off a sliding tyre
extern const particle_kind nitro_ember;  // blue, streaming from a burning exhaust
extern const particle_kind sand_dust;    // thrown by wheels on sand
extern const particle_kind snow_dust;    // and on snow
extern const particle_kind flash;        // the white heart of a blast
extern const particle_kind fireball;     // its orange body
extern const particle_kind blast_smoke;  // the dark cloud it leaves
extern const particle_kind debris;       // chunks flung out of it
}  // namespace particles

class effect_particles final : public Component {
public:
    int pieces_kept = 220;

    // The scene's pool, made with its pieces the first time it is asked for.
    static effect_particles& of_scene();

    void emit(const particle_kind& kind, const Vec3& at, const Vec3& velocity);
    // How many of `kind` fly now.
    int flying(const particle_kind& kind) const;
    Random& random() { return random_; }

    void on_update() override;

    static void describe(Description<effect_particles>& d);

private:
    struct Piece {
        Ref<GameObject> object;
        MeshRenderer* renderer = nullptr;
        const particle_kind* kind = nullptr;  // none while resting
        Vec3 velocity{0};
        float age = 0.f;
        float alpha = 1.f;
    };
    void build();
    Color colour_of(const particle_kind& kind);
    void place(Piece& piece, float t);

    std::vector<Piece> pieces_;
    std::vector<std::pair<const particle_kind*, Color>> colours_;
    size_t next_ = 0;
    int live_ = 0;
    Random random_{7};
};

}  // namespace velkaro
