/*
 * Builds the car bodies and their wheel from plain blocks, flat faces and fans, with colours
 * stored in the vertices. A body's row of measures from shape_of drives everything: the hull, the
 * cabin and the extra parts are added to one MeshBuilder, and the wheel positions and scale are
 * read from the same row, so body and wheels stay in step. The wheel is a separate mesh, centred
 * on its own axle, that fits each body only after it has been scaled and moved by those values.
 */
#include "platform/render/car_shapes.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {
namespace {

// Both are sizes before wheel_scale; car_wheel_positions uses the radius to set the height of the
// axles.
constexpr float wheel_radius = 0.36f;
constexpr float wheel_width = 0.26f;

const glm::vec4 paint(1.f);
const glm::vec4 glass(0.1f, 0.13f, 0.18f, 1.f);
const glm::vec4 trim(0.16f, 0.16f, 0.17f, 1.f);
const glm::vec4 chrome(0.78f, 0.8f, 0.84f, 1.f);
const glm::vec4 head_light(1.f, 0.97f, 0.8f, 1.f);
const glm::vec4 tail_light(0.85f, 0.05f, 0.05f, 1.f);
const glm::vec4 tyre(0.07f, 0.07f, 0.07f, 1.f);
const glm::vec4 rim(0.72f, 0.73f, 0.76f, 1.f);
const glm::vec4 amber(1.f, 0.62f, 0.1f, 1.f);

// What makes one body: the hull's outline, the cabin on it, where the
// wheels go and the parts only this body has.
struct BodyShape {
    // All measures share one frame: x = 0 is the middle of the car, y = 0 the level the wheels
    // stand on, z = 0 the middle of the hull's length, and +z the front.
    float half_width, length;         // hull
    float sill, belt;                 // hull bottom and top (y)
    float nose_drop, tail_drop;       // how far the hull's top falls at each end
    float nose_taper, tail_taper;     // how far the top of each end sits in from the bottom's
    float cabin_front0, cabin_back0;  // cabin foot (z) on the belt
    // A roof edge that lies behind the foot's front edge makes the windscreen lean: on the hatch
    // it goes from z = 0.8 at the belt back to 0.05 at the roof.
    float cabin_front1, cabin_back1;  // roof (z)
    float roof, roof_inset;           // roof height and how far its sides lean in
    float axle_x, axle_front, axle_back;
    float wheel_scale;
};

// The rows are filled by position, in the order of BodyShape's fields, so a field added or moved
// there shifts the meaning of each number after it in all six rows.
BodyShape shape_of(CarBody body) {
    switch (body) {
        case CarBody::hatch:
            return {0.88f,  4.0f,  0.3f,   0.92f, 0.12f, 0.05f, 0.35f, 0.1f,  0.8f,
                    -1.85f, 0.05f, -1.75f, 1.5f,  0.12f, 0.83f, 1.3f,  -1.3f, 1.f};
        case CarBody::muscle:
            return {0.96f, 4.8f,   0.3f,  0.95f, 0.08f, 0.04f, 0.3f,  0.2f,   0.35f,
                    -1.3f, -0.25f, -1.0f, 1.38f, 0.14f, 0.9f,  1.55f, -1.45f, 1.05f};
        case CarBody::sports:
            return {0.95f, 4.5f,   0.24f,  0.78f, 0.16f, 0.02f, 0.6f,  0.25f,  0.45f,
                    -1.0f, -0.15f, -0.55f, 1.18f, 0.2f,  0.9f,  1.38f, -1.38f, 1.02f};
        case CarBody::truck:
            return {1.08f,  5.7f, 0.55f, 1.3f,  0.05f, 0.f,  0.15f, 0.f,    1.05f,
                    -0.35f, 0.8f, -0.3f, 2.15f, 0.08f, 1.0f, 1.95f, -1.85f, 1.3f};
        case CarBody::racer:
            return {1.0f,   4.7f,   0.18f, 0.66f, 0.22f, 0.f,   0.85f, 0.1f,   0.15f,
                    -0.85f, -0.25f, -0.7f, 1.02f, 0.25f, 0.95f, 1.5f,  -1.45f, 1.f};
        case CarBody::rally:
            return {0.9f,  4.2f, 0.42f, 1.05f, 0.1f,  0.04f, 0.3f,  0.12f,  0.7f,
                    -1.7f, 0.f,  -1.6f, 1.65f, 0.12f, 0.86f, 1.32f, -1.32f, 1.12f};
    }
    // Reached only by a value that is none of the six bodies; it gets the hatch, whose case
    // returns, so the call goes no deeper.
    return shape_of(CarBody::hatch);
}

// A flat face whose normal points away from `inside`.
void face(MeshBuilder& b, const glm::vec3 (&c)[4], glm::vec3 inside, glm::vec4 color) {
    // The first three corners must not lie on one line, or the cross product is zero and cannot be
    // normalized. All four should lie in one plane, since one normal serves the whole face.
    glm::vec3 n = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
    const glm::vec3 middle = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    // Only the normal is turned round, and the corners keep their order. This lets callers name
    // the corners either way round, as long as `inside` is a point within the solid.
    if (glm::dot(n, middle - inside) < 0.f) n = -n;
    b.add_quad(c, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
}

// A six-faced solid from its bottom and top rectangles, each given by its
// half width and its front and back z.
void add_block(MeshBuilder& b, float y0, float y1, float w0, float front0, float back0, float w1, float front1,
               float back1, glm::vec4 color, glm::vec4 front_color, glm::vec4 back_color) {
    // Names ending in 0 lie at y0 and those ending in 1 at y1; -x is the left side. Both
    // rectangles are parallel to the axes, so the side faces stay flat even when the top is
    // smaller or shifted.
    const glm::vec3 fl0(-w0, y0, front0), fr0(w0, y0, front0), bl0(-w0, y0, back0), br0(w0, y0, back0);
    const glm::vec3 fl1(-w1, y1, front1), fr1(w1, y1, front1), bl1(-w1, y1, back1), br1(w1, y1, back1);
    const glm::vec3 inside(0.f, (y0 + y1) * 0.5f, (front0 + back0 + front1 + back1) * 0.25f);
    face(b, {fl0, fr0, fr1, fl1}, inside, front_color);
    face(b, {br0, bl0, bl1, br1}, inside, back_color);
    face(b, {fr0, br0, br1, fr1}, inside, color);
    face(b, {bl0, fl0, fl1, bl1}, inside, color);
    face(b, {fl1, fr1, br1, bl1}, inside, color);
    // The underside takes the trim colour whatever colours are passed in.
    face(b, {bl0, br0, fr0, fl0}, inside, trim);
}

void add_hull(MeshBuilder& b, const BodyShape& s) {
    // On the hatch, 4.0 long, these are z = 2 and z = -2, and the waist comes out at 0.3 + 0.62 *
    // 0.45 = 0.579.
    const float front = s.length * 0.5f, back = -s.length * 0.5f;
    // Lower hull up to the bumpers' top, then the upper hull that slopes at both ends.
    const float waist = s.sill + (s.belt - s.sill) * 0.45f;
    add_block(b, s.sill, waist, s.half_width, front, back, s.half_width, front, back, paint, paint, paint);
    // Starts with the same rectangle the lower block ends with, so the two meet without a step. On
    // the hatch the top then runs from z = 1.65 to -1.9 and is 0.04 narrower on each side.
    add_block(b, waist, s.belt, s.half_width, front, back, s.half_width - 0.04f, front - s.nose_taper,
              back + s.tail_taper, paint, paint, paint);
    // The bonnet and boot lids, lowered at the ends.
    if (s.nose_drop > 0.f)
        add_block(b, s.belt - s.nose_drop, s.belt, s.half_width - 0.02f, front - s.nose_taper + 0.01f, s.cabin_front0,
                  s.half_width - 0.05f, front - s.nose_taper - 0.3f, s.cabin_front0, paint, paint, paint);
    // Bumpers, sills and a grille.
    b.add_box({0.f, s.sill + 0.1f, front + 0.04f}, {s.half_width * 2.02f, 0.2f, 0.1f}, trim);
    // Like the front one, it reaches 0.01 into the hull and 0.09 out of it, so no gap shows
    // between them.
    b.add_box({0.f, s.sill + 0.1f, back - 0.04f}, {s.half_width * 2.02f, 0.2f, 0.1f}, trim);
    for (float side : {-1.f, 1.f})
        b.add_box({side * (s.half_width + 0.005f), s.sill + 0.04f, 0.f}, {0.02f, 0.08f, s.length * 0.6f}, trim);
    // The grille's rear side lies 0.005 inside the hull's front face, which keeps the two from
    // sharing a plane.
    b.add_box({0.f, (s.sill + waist) * 0.5f + 0.12f, front + 0.005f}, {s.half_width * 0.7f, 0.14f, 0.02f}, trim);
    for (float side : {-1.f, 1.f}) {
        // The head lights are 0.12 high, so their lower edge rests exactly on the waist, where the
        // hull begins to slope.
        const float lamp_y = waist + 0.06f;
        b.add_box({side * (s.half_width - 0.26f), lamp_y, front + 0.01f}, {0.36f, 0.12f, 0.02f}, head_light);
        b.add_box({side * (s.half_width - 0.2f), lamp_y, back - 0.01f}, {0.3f, 0.1f, 0.02f}, tail_light);
        b.add_box({side * (s.half_width - 0.03f), lamp_y - 0.1f, front - 0.05f}, {0.04f, 0.06f, 0.12f}, amber);
    }
}

// Builds five faces and no floor, because the foot stands on the hull's top, which hides the
// opening. A new body must therefore keep its cabin foot within the top of the hull.
void add_cabin(MeshBuilder& b, const BodyShape& s) {
    const float y0 = s.belt, y1 = s.roof;
    // The hull's top is 0.04 in from half_width and the glass 0.06, which leaves a ledge of 0.02.
    // The hatch goes from 0.82 at the foot to 0.7 at the roof.
    const float w0 = s.half_width - 0.06f, w1 = w0 - s.roof_inset;
    const glm::vec3 inside(0.f, (y0 + y1) * 0.5f, (s.cabin_front0 + s.cabin_back0) * 0.5f);
    const glm::vec3 fl0(-w0, y0, s.cabin_front0), fr0(w0, y0, s.cabin_front0), bl0(-w0, y0, s.cabin_back0),
        br0(w0, y0, s.cabin_back0);
    const glm::vec3 fl1(-w1, y1, s.cabin_front1), fr1(w1, y1, s.cabin_front1), bl1(-w1, y1, s.cabin_back1),
        br1(w1, y1, s.cabin_back1);
    face(b, {fl0, fr0, fr1, fl1}, inside, glass);  // windscreen
    face(b, {br0, bl0, bl1, br1}, inside, glass);  // rear window
    face(b, {fr0, br0, br1, fr1}, inside, glass);  // right windows
    face(b, {bl0, fl0, fl1, bl1}, inside, glass);  // left windows
    face(b, {fl1, fr1, br1, bl1}, inside, paint);  // roof
    // Pillars between the windows, in the body's paint.
    const float mid0 = (s.cabin_front0 + s.cabin_back0) * 0.5f, mid1 = (s.cabin_front1 + s.cabin_back1) * 0.5f;
    // Each pillar is one flat face 0.1 wide, held 0.01 outside the glass so that the two do not
    // flicker through each other. It follows the cabin's lean: on the hatch its middle goes from z
    // = -0.525 at the belt to -0.85 at the roof.
    for (float side : {-1.f, 1.f}) {
        const glm::vec3 a(side * (w0 + 0.01f), y0, mid0 - 0.05f), c(side * (w1 + 0.01f), y1, mid1 - 0.05f);
        const glm::vec3 a2(side * (w0 + 0.01f), y0, mid0 + 0.05f), c2(side * (w1 + 0.01f), y1, mid1 + 0.05f);
        face(b, {a, a2, c2, c}, inside, paint);
    }
}

// Adds to the finished hull and cabin without changing them. Most places are offsets from the
// body's measures, but some are plain numbers that suit one body only and must be checked by hand
// when its row in shape_of changes.
void add_parts(MeshBuilder& b, CarBody body, const BodyShape& s) {
    const float back = -s.length * 0.5f;
    switch (body) {
        case CarBody::hatch:
            b.add_box({0.f, s.roof + 0.03f, (s.cabin_front1 + s.cabin_back1) * 0.5f}, {1.0f, 0.05f, 1.1f}, trim);
            break;
        case CarBody::muscle:
            b.add_box({0.f, s.belt + 0.06f, 1.15f}, {0.55f, 0.12f, 0.9f}, trim);                       // bonnet scoop
            b.add_box({0.f, s.belt + 0.005f, 0.f}, {0.32f, 0.01f, s.length * 0.98f}, glm::vec4(1.f));  // racing stripe
            b.add_box({0.f, s.belt + 0.08f, back + 0.25f}, {1.6f, 0.05f, 0.25f}, trim);                // boot lip
            break;
        case CarBody::sports:
            b.add_box({0.f, s.belt + 0.3f, back + 0.2f}, {1.7f, 0.06f, 0.32f}, trim);  // spoiler
            for (float side : {-1.f, 1.f})
                b.add_box({side * 0.6f, s.belt + 0.15f, back + 0.2f}, {0.06f, 0.26f, 0.16f}, trim);
            for (float side : {-1.f, 1.f})
                b.add_box({side * (s.half_width + 0.01f), s.belt - 0.15f, -0.45f}, {0.02f, 0.14f, 0.5f},
                          trim);  // side intakes
            break;
        case CarBody::truck: {
            // An open load bed behind the cab, with a tailgate and a roll bar.
            const float bed_front = s.cabin_back0 - 0.1f, bed_back = back + 0.05f;
            // With the truck's row the walls rise from 1.3 to 1.75, and the bed runs from z =
            // -0.45 back to -2.8. The walls' outer sides are flush with the hull.
            const float top = s.belt + 0.45f;
            for (float side : {-1.f, 1.f})
                b.add_box({side * (s.half_width - 0.05f), (s.belt + top) * 0.5f, (bed_front + bed_back) * 0.5f},
                          {0.1f, top - s.belt, bed_front - bed_back}, paint);
            // The tailgate reaches to the middle of each side wall, so the corners close.
            b.add_box({0.f, (s.belt + top) * 0.5f, bed_back + 0.05f}, {s.half_width * 2.f - 0.1f, top - s.belt, 0.1f},
                      paint);
            // The bed's floor is 0.2 narrower than the hull, which fits it exactly between the
            // inner sides of the two walls, each 0.1 thick.
            b.add_box({0.f, s.belt + 0.02f, (bed_front + bed_back) * 0.5f},
                      {s.half_width * 2.f - 0.2f, 0.04f, bed_front - bed_back}, glm::vec4(0.35f, 0.26f, 0.17f, 1.f));
            b.add_box({0.f, s.roof + 0.1f, s.cabin_back1 + 0.1f}, {s.half_width * 1.8f, 0.08f, 0.1f}, chrome);
            // Its rear side is at the hull's front + 0.08 and the bumper reaches front + 0.09, so
            // the bar joins the bumper.
            b.add_box({0.f, s.sill + 0.35f, s.length * 0.5f + 0.12f}, {s.half_width * 1.7f, 0.45f, 0.08f},
                      chrome);  // bull bar
            // Four roof lamps, evenly spaced about the middle: x = -0.45, -0.15, 0.15 and 0.45.
            for (int i = 0; i < 4; ++i)
                b.add_box({-0.45f + 0.3f * float(i), s.roof + 0.06f, s.cabin_front1 - 0.1f}, {0.14f, 0.1f, 0.08f},
                          amber);
            break;
        }
        case CarBody::racer:
            b.add_box({0.f, s.belt + 0.55f, back + 0.2f}, {2.0f, 0.06f, 0.5f}, paint);  // rear wing
            for (float side : {-1.f, 1.f}) {
                // The stands end at belt + 0.53 and the wing's underside is at belt + 0.52, so
                // they meet without a gap.
                b.add_box({side * 0.7f, s.belt + 0.28f, back + 0.22f}, {0.06f, 0.5f, 0.3f}, trim);
                b.add_box({side * 0.96f, s.belt + 0.45f, back + 0.2f}, {0.04f, 0.3f, 0.55f}, trim);  // end plates
            }
            b.add_box({0.f, s.sill + 0.02f, s.length * 0.5f + 0.15f}, {2.0f, 0.04f, 0.3f}, trim);  // splitter
            b.add_box({0.f, s.roof + 0.12f, s.cabin_back1 + 0.05f}, {0.3f, 0.22f, 0.35f}, trim);   // air box
            break;
        case CarBody::rally:
            b.add_box({0.f, s.roof + 0.08f, s.cabin_front1 + 0.05f}, {1.3f, 0.1f, 0.12f}, trim);  // light bar
            // The lamps sit at x = -0.48, -0.16, 0.16 and 0.48, with their backs sunk 0.005 into
            // the light bar.
            for (int i = 0; i < 4; ++i)
                b.add_box({-0.48f + 0.32f * float(i), s.roof + 0.08f, s.cabin_front1 + 0.12f}, {0.18f, 0.14f, 0.03f},
                          head_light);
            b.add_box({0.f, s.roof + 0.07f, (s.cabin_front1 + s.cabin_back1) * 0.5f - 0.2f}, {0.4f, 0.1f, 0.5f},
                      trim);  // roof scoop
            for (float side : {-1.f, 1.f}) {
                // The -1.32 repeats the rally's axle_back, so the two must change together. Its
                // wheel has a radius of 0.36 * 1.12 = 0.403 and ends at z = -1.723, which leaves
                // the flap at -1.87 clear behind it.
                b.add_box({side * (s.half_width - 0.12f), s.sill + 0.05f, -1.32f - 0.55f}, {0.3f, 0.3f, 0.03f},
                          trim);  // mud flaps
                b.add_box({side * (s.half_width + 0.02f), s.belt - 0.25f, 0.f}, {0.03f, 0.3f, 0.8f},
                          glm::vec4(1.f));  // door number plate
            }
            b.add_box({0.f, s.belt + 0.25f, -s.length * 0.5f + 0.15f}, {1.5f, 0.05f, 0.22f}, trim);  // small wing
            break;
    }
}

}  // namespace

// Names must match exactly, including case. An empty result means the name is not one of these car
// bodies, and the plain "car" gives the hatch.
std::optional<CarBody> car_body_named(std::string_view mesh_name) {
    if (mesh_name == "car" || mesh_name == "car_hatch") return CarBody::hatch;
    if (mesh_name == "car_muscle") return CarBody::muscle;
    if (mesh_name == "car_sports") return CarBody::sports;
    if (mesh_name == "car_truck") return CarBody::truck;
    if (mesh_name == "car_racer") return CarBody::racer;
    if (mesh_name == "car_rally") return CarBody::rally;
    return std::nullopt;
}

// The mesh has no wheels; they are placed with car_wheel_positions.
MeshData car_body_mesh(CarBody body) {
    const BodyShape s = shape_of(body);
    MeshBuilder b;
    add_hull(b, s);
    add_cabin(b, s);
    add_parts(b, body, s);
    return b.take();
}

// The axle runs along x through the origin, so turning the mesh about x rolls it.
MeshData wheel_mesh() {
    MeshBuilder b;
    // Should stay a multiple of 4: the rim's shades repeat every four slices, and another count
    // would leave an uneven band where the circle closes.
    const int slices = 16;
    const float half = wheel_width * 0.5f;
    // The tread's vertices go in as pairs, even indices on the -x side and odd ones on the +x
    // side. The last pair repeats the first with u = 1 to close the texture.
    for (int i = 0; i <= slices; ++i) {
        const float a = float(i) / float(slices) * glm::two_pi<float>();
        const glm::vec3 n(0.f, std::cos(a), std::sin(a));
        b.add_vertex(n * wheel_radius + glm::vec3(-half, 0, 0), n, {float(i) / float(slices), 0.f}, tyre);
        b.add_vertex(n * wheel_radius + glm::vec3(half, 0, 0), n, {float(i) / float(slices), 1.f}, tyre);
    }
    for (int i = 0; i < slices; ++i) {
        const std::uint32_t k = std::uint32_t(i * 2);
        b.add_triangle(k, k + 2, k + 3);
        b.add_triangle(k, k + 3, k + 1);
    }
    // Rims with spokes in alternating shades, so a turning wheel is seen to turn.
    for (float side : {-1.f, 1.f}) {
        const glm::vec3 n(side, 0.f, 0.f);
        for (int i = 0; i < slices; ++i) {
            // Two light slices are followed by two dark ones, which makes four light and four dark
            // bands of 45 degrees each.
            const glm::vec4 shade = (i % 4 < 2) ? rim : rim * glm::vec4(0.45f, 0.45f, 0.45f, 1.f);
            const float a0 = float(i) / float(slices) * glm::two_pi<float>();
            const float a1 = float(i + 1) / float(slices) * glm::two_pi<float>();
            const float r = wheel_radius * 0.72f;
            // Each slice has its own three vertices, even at the centre, because the shade is
            // stored per vertex and shared ones would blend the bands into each other.
            const std::uint32_t c = b.add_vertex({side * half, 0.f, 0.f}, n, {0.5f, 0.5f}, shade);
            b.add_vertex({side * half, std::cos(a0) * r, std::sin(a0) * r}, n, {0.5f, 0.5f}, shade);
            b.add_vertex({side * half, std::cos(a1) * r, std::sin(a1) * r}, n, {0.5f, 0.5f}, shade);
            b.add_triangle(c, c + 1, c + 2, n);
        }
        // The tyre's sidewall between rim and tread.
        for (int i = 0; i < slices; ++i) {
            const float a0 = float(i) / float(slices) * glm::two_pi<float>();
            const float a1 = float(i + 1) / float(slices) * glm::two_pi<float>();
            // The ring starts where the rim's fan ends, at 0.36 * 0.72 = 0.2592. The 0.72 here and
            // in the rim's loop must stay equal, or a gap or an overlap appears.
            const float r0 = wheel_radius * 0.72f, r1 = wheel_radius;
            const glm::vec3 p[4] = {{side * half, std::cos(a0) * r0, std::sin(a0) * r0},
                                    {side * half, std::cos(a1) * r0, std::sin(a1) * r0},
                                    {side * half, std::cos(a1) * r1, std::sin(a1) * r1},
                                    {side * half, std::cos(a0) * r1, std::sin(a0) * r1}};
            b.add_quad(p, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tyre);
        }
    }
    return b.take();
}

// The order is front left, front right, back left, back right, with left at -x.
std::array<glm::vec3, 4> car_wheel_positions(CarBody body) {
    const BodyShape s = shape_of(body);
    // The axle's height is the scaled radius, so a wheel drawn at car_wheel_scale just touches y =
    // 0. For the truck that is 0.36 * 1.3 = 0.468.
    const float y = wheel_radius * s.wheel_scale;
    return {glm::vec3(-s.axle_x, y, s.axle_front), glm::vec3(s.axle_x, y, s.axle_front),
            glm::vec3(-s.axle_x, y, s.axle_back), glm::vec3(s.axle_x, y, s.axle_back)};
}

// To be applied to wheel_mesh, which has the same size for all bodies; without it the truck's
// wheels would hang 0.108 above y = 0.
float car_wheel_scale(CarBody body) { return shape_of(body).wheel_scale; }

}  // namespace velkaro::render
