// The built-in shapes: sound data, faces that look outwards, the sizes scene
// values rely on, and the uv layouts textures rely on.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/basic_shapes.hpp"
#include "platform/render/car_shapes.hpp"
#include "platform/render/figure_shapes.hpp"
#include "platform/render/scenery_shapes.hpp"

namespace velkaro::render {
namespace {

// The limits start the wrong way round, low above high, so that the first vertex replaces both.
// For a mesh without vertices they stay that way.
struct Extent {
    glm::vec3 low{1e9f}, high{-1e9f};
};

Extent extent_of(const MeshData& mesh) {
    Extent e;
    for (const Vertex& v : mesh.vertices) {
        e.low = glm::min(e.low, v.position);
        e.high = glm::max(e.high, v.position);
    }
    return e;
}

// Cross product of two edges of a triangle. Its direction shows which way the corner order faces
// and its length is twice the area. Corners (0, 0, 0), (0, 0, 1), (1, 0, 0) give (0, 1, 0), facing
// up.
glm::vec3 face_turn(const MeshData& mesh, std::size_t triangle) {
    const glm::vec3 a = mesh.vertices[mesh.indices[triangle * 3]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[triangle * 3 + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[triangle * 3 + 2]].position;
    return glm::cross(b - a, c - a);
}

TEST(Shapes, EveryBuiltInShapeIsSoundAndFacesOutwards) {
    struct Case {
        const char* name;
        // A function instead of a finished mesh, so that each shape is built inside the loop,
        // where the trace names it.
        std::function<MeshData()> make;
        // Measured from the middle of the bounding box, so it suits only shapes whose faces all
        // look away from that point. A flat plane contains its own middle and would give 0.
        bool closed;  // a solid: every face must look away from its middle
    };
    const Case cases[] = {
        {"box", [] { return box_mesh(); }, true},
        {"sphere", [] { return sphere_mesh(); }, true},
        {"cylinder", [] { return cylinder_mesh(); }, true},
        {"plane", [] { return plane_mesh(); }, false},
        {"wheel", [] { return wheel_mesh(); }, true},
        {"flag", [] { return flag_mesh(); }, false},
        {"figure limb", [] { return figure_limb_mesh(); }, false},
        {"hatch body", [] { return car_body_mesh(CarBody::hatch); }, false},
        {"muscle body", [] { return car_body_mesh(CarBody::muscle); }, false},
        {"sports body", [] { return car_body_mesh(CarBody::sports); }, false},
        {"truck body", [] { return car_body_mesh(CarBody::truck); }, false},
        {"racer body", [] { return car_body_mesh(CarBody::racer); }, false},
        {"rally body", [] { return car_body_mesh(CarBody::rally); }, false},
        {"figure body", [] { return figure_body_mesh(); }, false},
        {"driver body", [] { return driver_body_mesh(); }, false},
        {"driver limb", [] { return driver_limb_mesh(); }, false},
        {"driver helmet", [] { return driver_helmet_mesh(); }, true},
        {"building",
         [] {
             return building_mesh({10, 20, 8});
         },
         true},
        {"block",
         [] {
             return block_mesh({0.6f, 1, 40});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = c.make();
        // A null result means that no problem was found. It is asserted first because the loop
        // below uses the indices to reach into the vertices.
        ASSERT_EQ(mesh_data_problem(mesh), nullptr);
        const Extent e = extent_of(mesh);
        const glm::vec3 middle = (e.low + e.high) * 0.5f;
        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            const glm::vec3 turn = face_turn(mesh, t);
            // A triangle without area has no direction, so the checks after this one would mean
            // nothing for it.
            ASSERT_GT(glm::length(turn), 0.f) << "triangle " << t << " has no area";
            // The first corner's normal stands for the whole triangle, even on rounded shapes
            // where the corners differ.
            const Vertex& first = mesh.vertices[mesh.indices[t * 3]];
            EXPECT_NEAR(glm::length(first.normal), 1.f, 1e-4f);
            EXPECT_GT(glm::dot(turn, first.normal), 0.f) << "triangle " << t << " faces away from its normal";
            if (c.closed) {
                const glm::vec3 centroid = (first.position + mesh.vertices[mesh.indices[t * 3 + 1]].position +
                                            mesh.vertices[mesh.indices[t * 3 + 2]].position) /
                                           3.f;
                EXPECT_GT(glm::dot(turn, centroid - middle), 0.f) << "triangle " << t << " faces inwards";
            }
        }
    }
}

TEST(Shapes, PrimitivesHaveTheUsualEngineSizes) {
    struct Case {
        const char* name;
        MeshData mesh;
        glm::vec3 size;
    };
    const Case cases[] = {
        {"box", box_mesh(), {1, 1, 1}},
        {"sphere", sphere_mesh(), {1, 1, 1}},
        {"cylinder", cylinder_mesh(), {1, 2, 1}},
        {"plane", plane_mesh(), {10, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Extent e = extent_of(c.mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(e.high[axis] - e.low[axis], c.size[axis], 1e-3f);
            // The two limits cancel when the middle lies at 0: the cylinder, 2 high, runs from -1
            // to 1.
            EXPECT_NEAR(e.high[axis] + e.low[axis], 0.f, 1e-3f) << "not centred";
        }
    }
}

TEST(Shapes, RoadRibbonFollowsThePathWithUvsAlongIt) {
    // The second and third points are the same. A zero-length step has no direction, so the path
    // counts as three points, each with a left and a right vertex.
    const glm::vec3 path[] = {{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 20}};
    const MeshData road = road_mesh(path, 4.f);
    ASSERT_EQ(mesh_data_problem(road), nullptr);
    ASSERT_EQ(road.vertices.size(), 6u) << "the repeated point is dropped";
    // First ring straddles the start, 2 either side across the direction of travel.
    EXPECT_NEAR(road.vertices[0].position.x, -2.f, 1e-4f);
    EXPECT_NEAR(road.vertices[1].position.x, 2.f, 1e-4f);
    EXPECT_FLOAT_EQ(road.vertices[0].uv.x, 0.f);
    EXPECT_FLOAT_EQ(road.vertices[1].uv.x, 1.f);
    // v counts road widths travelled.
    EXPECT_NEAR(road.vertices[2].uv.y, 10.f / 4.f, 1e-4f);
    // The last leg, from (0, 0, 10) to (10, 0, 20), is 14.14 long, so v ends at 24.14 / 4 = 6.04.
    // Vertices come in pairs, which makes number 4 the first of the third ring.
    EXPECT_NEAR(road.vertices[4].uv.y, (10.f + std::sqrt(200.f)) / 4.f, 1e-4f);
    for (std::size_t t = 0; t < road.indices.size() / 3; ++t) EXPECT_GT(face_turn(road, t).y, 0.f) << "faces down";
}

TEST(Shapes, ClosedRoadJoinsItsEnds) {
    const glm::vec3 square[] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    const MeshData loop = road_mesh(square, 2.f, true);
    // Four corners and the repeated first ring make five rings of two vertices.
    ASSERT_EQ(loop.vertices.size(), 10u);  // the first ring again at the end
    EXPECT_EQ(loop.vertices[8].position, loop.vertices[0].position);
    // The ring at the seam needs vertices of its own: same place as the start, but v has gone on
    // to the full length, 4 x 10 over a width of 2, instead of 0.
    EXPECT_NEAR(loop.vertices[8].uv.y, 40.f / 2.f, 1e-4f);
    // Four legs, the closing one included, with two triangles of three indices each.
    EXPECT_EQ(loop.indices.size(), 4u * 6u);
}

TEST(Shapes, RoadWithoutAPathIsEmpty) {
    // Two equal points collapse into one, and one point gives no direction to build a road along.
    const glm::vec3 one_point[] = {{1, 0, 1}, {1, 0, 1}};
    EXPECT_TRUE(road_mesh(one_point, 4.f).empty());
    EXPECT_TRUE(road_mesh({}, 4.f).empty());
    const glm::vec3 two[] = {{0, 0, 0}, {0, 0, 5}};
    EXPECT_TRUE(road_mesh(two, 0.f).empty());
}

TEST(Shapes, BuildingStandsOnTheGroundWithWindowRepeats) {
    const MeshData block = building_mesh({12, 30, 6}, 3.f);
    ASSERT_EQ(mesh_data_problem(block), nullptr);
    const Extent e = extent_of(block);
    EXPECT_FLOAT_EQ(e.low.y, 0.f);
    EXPECT_FLOAT_EQ(e.high.y, 30.f);
    EXPECT_FLOAT_EQ(e.high.x - e.low.x, 12.f);
    // Collects the largest uv on the wall facing -z only, which is 12 wide and 30 high. The side
    // walls are 6 deep and would give another count across.
    glm::vec2 widest_uv(0.f);
    for (const Vertex& v : block.vertices)
        if (v.normal.z < -0.5f) widest_uv = glm::max(widest_uv, v.uv);
    EXPECT_EQ(widest_uv, glm::vec2(4.f, 10.f));  // 12 / 3 windows across, 30 / 3 storeys
}

TEST(Shapes, BlockIsCentredAndTilesItsTextureInMetresAlongEveryFace) {
    const MeshData block = block_mesh({0.6f, 1.f, 40.f}, 2.f);
    ASSERT_EQ(mesh_data_problem(block), nullptr);
    const Extent e = extent_of(block);
    // Half the height lies below the origin, unlike a building, whose base is at y = 0.
    EXPECT_FLOAT_EQ(e.low.y, -0.5f);
    EXPECT_FLOAT_EQ(e.high.z - e.low.z, 40.f);
    // A long side and the top repeat once per 2 m of length; so does a short piece, in proportion.
    float side_u = 0.f, top_u = 0.f;
    for (const Vertex& v : block.vertices) {
        if (v.normal.x > 0.5f) side_u = std::max(side_u, v.uv.x);
        if (v.normal.y > 0.5f) top_u = std::max(top_u, v.uv.x);
    }
    EXPECT_FLOAT_EQ(side_u, 20.f);
    EXPECT_FLOAT_EQ(top_u, 20.f);
    // 5 m at 2 m a repeat must give 2.5, so the count is not rounded to whole repeats and the
    // texture keeps its size on short pieces.
    float short_u = 0.f;
    for (const Vertex& v : block_mesh({0.6f, 1.f, 5.f}, 2.f).vertices)
        if (v.normal.x > 0.5f) short_u = std::max(short_u, v.uv.x);
    EXPECT_FLOAT_EQ(short_u, 2.5f);
}

// The helmet sits where the plain figure's head is, its visor dark and at the front.
TEST(Shapes, DriverHelmetSitsOnTheShouldersWithItsVisorInFront) {
    const Extent head = extent_of(driver_helmet_mesh());
    EXPECT_NEAR((head.low.y + head.high.y) * 0.5f, 1.8f, 0.02f);
    // The helmet may dip into the top of the body by less than 0.1, which closes the neck without
    // sinking the head.
    EXPECT_GT(head.low.y, extent_of(driver_body_mesh()).high.y - 0.1f);
    int visor = 0;
    for (const Vertex& v : driver_helmet_mesh().vertices)
        if (v.color.r < 0.2f) {
            ++visor;
            EXPECT_GT(v.normal.z, 0.f) << "a dark corner at the back of the helmet";
        }
    // Makes sure the loop found a visor at all; with no dark corners its checks would never run.
    EXPECT_GT(visor, 4);
}

// The driver reads as a person: a chest wider than the hips, limbs that
// narrow towards the glove or boot, and a stripe over the helmet's crown.
TEST(Shapes, TheDriverHasAPersonsShapeAndAStripedHelmet) {
    // Half the width of a mesh at one height, taken from corners within 0.02 of it. Corners 0.26
    // or more from the middle are left out. With no corner in the band the answer is 0, so the
    // heights asked for must be ones where the mesh has vertices.
    const auto width_at = [](const MeshData& mesh, float y) {
        float half = 0.f;
        for (const Vertex& v : mesh.vertices)
            if (std::abs(v.position.y - y) < 0.02f && std::abs(v.position.x) < 0.26f)
                half = std::max(half, std::abs(v.position.x));
        return half;
    };
    const MeshData body = driver_body_mesh();
    // The margin applies to half widths, so the chest must be more than 0.1 wider from side to
    // side.
    EXPECT_GT(width_at(body, 1.38f), width_at(body, 0.8f) + 0.05f) << "chest wider than the hips";
    const MeshData limb = driver_limb_mesh();
    // A limb hangs down from its joint at y = 0, so lower parts have negative heights.
    EXPECT_GT(width_at(limb, 0.f), width_at(limb, -0.4f));
    // The small allowance lets the lower part keep an even width but not grow wider.
    EXPECT_GT(width_at(limb, -0.4f), width_at(limb, -0.68f) - 0.001f);
    int stripe = 0;
    for (const Vertex& v : driver_helmet_mesh().vertices)
        if (v.color.r > 0.9f && v.color.b < 0.3f) {
            ++stripe;
            EXPECT_GT(v.normal.y, 0.f) << "the stripe runs over the top";
        }
    EXPECT_GT(stripe, 4);
}

TEST(Shapes, CarWheelsSitUnderEveryBodyOnTheGround) {
    const Extent wheel = extent_of(wheel_mesh());
    // The wheel is centred on its axle, so its highest point is one radius up.
    const float radius = wheel.high.y;
    EXPECT_NEAR(wheel.high.z, radius, 1e-4f) << "round about the x axis";
    for (CarBody kind : all_car_bodies) {
        SCOPED_TRACE(int(kind));
        const Extent body = extent_of(car_body_mesh(kind));
        EXPECT_GT(body.high.z, 0.f);
        for (const glm::vec3& w : car_wheel_positions(kind)) {
            // A scaled wheel whose centre is exactly one scaled radius above y = 0 just touches
            // the ground.
            EXPECT_NEAR(w.y - radius * car_wheel_scale(kind), 0.f, 1e-4f) << "touches y = 0";
            // The wheel centres must lie inside the body's outline; the body's positive limit
            // stands for both sides.
            EXPECT_LT(std::abs(w.x), body.high.x);
            EXPECT_LT(std::abs(w.z), body.high.z);
        }
    }
}

TEST(Shapes, EveryCarBodyHasItsOwnShapeAndName) {
    // In the same order as all_car_bodies, since one index picks both the name and the body.
    const char* names[] = {"car_hatch", "car_muscle", "car_sports", "car_truck", "car_racer", "car_rally"};
    std::vector<Extent> seen;
    for (size_t i = 0; i < all_car_bodies.size(); ++i) {
        ASSERT_EQ(car_body_named(names[i]), all_car_bodies[i]) << names[i];
        const Extent e = extent_of(car_body_mesh(all_car_bodies[i]));
        // Each body is compared with those before it, which covers each pair once. The shifts of
        // the two corners of the bounding box are added up, so a difference in either is enough.
        for (const Extent& other : seen)
            EXPECT_GT(glm::length(e.high - other.high) + glm::length(e.low - other.low), 0.05f) << names[i];
        seen.push_back(e);
    }
    EXPECT_EQ(car_body_named("car"), CarBody::hatch);
    // Beginning with "car" is not enough; an unknown name gives no body instead of the default
    // one.
    EXPECT_EQ(car_body_named("carriage"), std::nullopt);
}

TEST(Shapes, FigureLimbsHangStillWhenStandingAndSwingOppositeWhenWalking) {
    // Moves a point 0.8 below the joint, in the limb's own space, to where the transform puts it.
    const auto foot = [](const glm::mat4& limb) { return glm::vec3(limb * glm::vec4(0, -0.8f, 0, 1)); };
    // The phase is deliberately not zero, so the stillness has to come from the second value being
    // zero.
    const auto standing = figure_limb_transforms(1.3f, 0.f);
    for (const glm::mat4& limb : standing) {
        // The fourth column of the matrix holds its translation, which is where the joint sits.
        const glm::vec3 joint(limb[3]);
        EXPECT_NEAR(foot(limb).z, joint.z, 1e-5f);
    }
    EXPECT_NEAR(foot(standing[2]).y, 0.f, 1e-3f) << "feet reach the ground";

    // A quarter of a full turn in the phase, where a sine swing is at its widest.
    const auto stride = figure_limb_transforms(glm::half_pi<float>(), 30.f);
    const float left_leg = foot(stride[2]).z, right_leg = foot(stride[3]).z;
    const float left_arm = foot(stride[0]).z;
    EXPECT_NE(left_leg, 0.f);
    // A negative product means the two feet are on opposite sides of z = 0.
    EXPECT_LT(left_leg * right_leg, 0.f) << "legs swing opposite";
    EXPECT_LT(left_leg * left_arm, 0.f) << "an arm swings against its leg";
}

// A passenger is dressed by its palette picture: every corner sits in the
// middle of one of the four cells (clothes, shirt, skin, hair), the crown in
// the hair's, the face in the skin's, the chest's front in the shirt's.
TEST(Shapes, APassengersPartsTakeTheirColoursFromThePaletteCells) {
    // Centres of four equal cells, (0 + 0.5) / 4 = 0.125 and so on, which keeps texture filtering
    // from mixing in a neighbour's colour. Eighths are exact in a float, so comparing with ==
    // works.
    const float clothes = 0.125f, shirt = 0.375f, skin = 0.625f, hair = 0.875f;
    const MeshData body = figure_body_mesh();
    const Vertex* crown = &body.vertices.front();
    // These two start as null because a height band might match no vertex; the assertion after the
    // loop stops the test before they are used.
    const Vertex* face = nullptr;
    const Vertex* chest = nullptr;
    for (const MeshData& mesh : {body, figure_limb_mesh()})
        for (const Vertex& v : mesh.vertices) {
            EXPECT_FLOAT_EQ(v.uv.y, 0.5f);
            EXPECT_TRUE(v.uv.x == clothes || v.uv.x == shirt || v.uv.x == skin || v.uv.x == hair) << v.uv.x;
        }
    for (const Vertex& v : body.vertices) {
        // Picks the highest vertex as the crown. Face and chest are the foremost vertices, largest
        // in z, within 1.69 to 1.85 and 1.00 to 1.44 of height.
        if (v.position.y > crown->position.y) crown = &v;
        if (std::abs(v.position.y - 1.77f) < 0.08f && (!face || v.position.z > face->position.z)) face = &v;
        if (std::abs(v.position.y - 1.22f) < 0.22f && (!chest || v.position.z > chest->position.z)) chest = &v;
    }
    ASSERT_TRUE(face && chest);
    EXPECT_FLOAT_EQ(crown->uv.x, hair);
    EXPECT_FLOAT_EQ(face->uv.x, skin);
    EXPECT_FLOAT_EQ(chest->uv.x, shirt);
    int clothed_limb = 0;
    // Each match adds one, so equality with the vertex count means that no limb corner uses
    // another cell.
    for (const Vertex& v : figure_limb_mesh().vertices) clothed_limb += v.uv.x == clothes;
    EXPECT_EQ(clothed_limb, int(figure_limb_mesh().vertices.size())) << "sleeves, trouser legs and shoes";
}

}  // namespace
}  // namespace velkaro::render
