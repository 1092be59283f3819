// Merging static scenery ahead of time, without a graphics card.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/basic_shapes.hpp"
#include "platform/render/static_batching.hpp"

namespace velkaro::render {
namespace {

// Runs the static merge on the CPU alone: each test builds a list of draw items, hands it to
// merge_static_items with a mesh lookup and a cell size of 100, and inspects the chunks that come
// back. The box mesh serves both as the input and as the yardstick, so expected sizes are
// multiples of its own vertex and index counts. Materials are told apart by address, which is why
// every test keeps its materials alive as locals until the chunks have been checked.
const MeshData unit_box = box_mesh();

// Null for every id but 1 is how a test presents an item whose mesh cannot be found.
const MeshData* only_the_box(MeshId id) { return id == MeshId(1) ? &unit_box : nullptr; }

// The item refers to the caller's material by pointer, so a temporary must not be passed for it.
DrawItem box_at(glm::vec3 p, const Material* m, std::uint32_t layer = 0) {
    return {MeshId(1), m, glm::translate(glm::mat4(1.f), p), {}, layer};
}

// Textured, so each material keeps chunks of its own.
Material textured(std::uint32_t texture) {
    Material m;
    m.texture = TextureId(texture);
    return m;
}

TEST(StaticBatching, GroupsByMaterialLayerAndCell) {
    const Material a = textured(1), b = textured(2);
    const DrawItem items[] = {
        box_at({1, 0, 1}, &a),
        box_at({5, 0, 2}, &a),                    // same chunk
        box_at({2, 0, 3}, &b),                    // other material
        box_at({3, 0, 3}, &a, 4),                 // other layer
        box_at({150, 0, 3}, &a),                  // other cell
        {MeshId(99), &a, glm::mat4(1.f), {}, 0},  // unknown mesh: left out
    };
    // The first two items share a chunk and the next three stand alone, which makes 4; the cell
    // size of 100 is what parts x = 150 from x = 1 to 5.
    const auto chunks = merge_static_items(items, only_the_box, 100.f);
    ASSERT_EQ(chunks.size(), 4u);
    std::size_t vertices = 0;
    for (const MergedChunk& c : chunks) vertices += c.mesh.vertices.size();
    // Five boxes, as the sixth item has no mesh. The chunk count alone would not notice a box that
    // was lost or merged twice.
    EXPECT_EQ(vertices, 5 * unit_box.vertices.size());
    // Chunks are searched for, not indexed, so their order stays free. The vertex count is needed
    // as well: the chunk around x = 150 has the same material and layer but holds one box.
    const auto shared = std::find_if(chunks.begin(), chunks.end(), [&](const MergedChunk& c) {
        return c.material == &a && c.layer == 0 && c.mesh.vertices.size() == 2 * unit_box.vertices.size();
    });
    ASSERT_NE(shared, chunks.end());
    EXPECT_EQ(mesh_data_problem(shared->mesh), nullptr);
    // Bounds hold both boxes.
    EXPECT_GE(shared->bounds.radius, glm::distance(shared->bounds.center, glm::vec3(5.5f, 0.5f, 2.5f)) - 1e-4f);
    // Together with the point before it, this is an opposite corner of the space both boxes fill:
    // the box at (5, 0, 2) reaches (5.5, 0.5, 2.5) and the one at (1, 0, 1) reaches down to (0.5,
    // -0.5, 0.5). A sphere around only one box would miss one of them.
    EXPECT_GE(shared->bounds.radius, glm::distance(shared->bounds.center, glm::vec3(0.5f, -0.5f, 0.5f)) - 1e-4f);
}

// Surfaces that are only a colour share one chunk per cell, each colour in
// its own corners and the chunk drawn white; textured, see-through, two-sided
// or animated ones keep their own.
TEST(StaticBatching, PlainColoursShareAChunkWithTheirColoursInTheCorners) {
    // Red and blue differ from a default material in colour alone. Each of the others has one
    // further trait, so a failure points at the trait that was overlooked.
    Material red, blue, glass, flag, wavy;
    red.color = {1, 0, 0, 1};
    blue.color = {0, 0, 1, 1};
    glass.color = {0.5f, 0.5f, 1, 0.4f};
    flag.double_sided = true;
    wavy.floats["_Wave"] = 0.25f;
    const Material windows = textured(3);
    const DrawItem items[] = {box_at({1, 0, 1}, &red),    box_at({4, 0, 2}, &blue), box_at({150, 0, 2}, &blue),
                              box_at({2, 0, 2}, &glass),  box_at({3, 0, 3}, &flag), box_at({5, 0, 5}, &wavy),
                              box_at({6, 0, 6}, &windows)};
    const auto chunks = merge_static_items(items, only_the_box, 100.f);
    // Red and the near blue share one chunk, the blue at x = 150 gets a plain chunk in its own
    // cell, and the four special materials add one each: 1 + 1 + 4 = 6.
    ASSERT_EQ(chunks.size(), 6u);
    // Two chunks use the plain material; the size of two boxes picks the mixed one.
    const auto plain = std::find_if(chunks.begin(), chunks.end(), [](const MergedChunk& c) {
        return c.material == &plain_batch_material() && c.mesh.vertices.size() == 2 * unit_box.vertices.size();
    });
    ASSERT_NE(plain, chunks.end());
    EXPECT_EQ(plain_batch_material().color, glm::vec4(1.f));
    // The chunk holds two boxes of corners, so one box's worth of each colour leaves none in
    // another colour. Exact comparison works because 0 and 1 have exact float values.
    int red_corners = 0, blue_corners = 0;
    for (const Vertex& v : plain->mesh.vertices) {
        red_corners += v.color == glm::vec4(1, 0, 0, 1);
        blue_corners += v.color == glm::vec4(0, 0, 1, 1);
    }
    EXPECT_EQ(red_corners, int(unit_box.vertices.size()));
    EXPECT_EQ(blue_corners, int(unit_box.vertices.size()));
    for (const Material* own : std::initializer_list<const Material*>{&glass, &flag, &wavy, &windows})
        EXPECT_EQ(std::count_if(chunks.begin(), chunks.end(), [&](const MergedChunk& c) { return c.material == own; }),
                  1)
            << "a material that is more than a colour keeps its chunk";
}

TEST(StaticBatching, BakesPlacementIntoWorldSpace) {
    const Material m;
    // glm multiplies each step on the right, so a point is scaled first, then turned, then moved.
    // The corner (0.5, 0.5, 0.5) becomes (1, 0.5, 0.5), then (0.5, 0.5, -1), then (10.5, 0.5, -1).
    glm::mat4 model = glm::translate(glm::mat4(1.f), glm::vec3(10, 0, 0));
    model = glm::rotate(model, glm::radians(90.f), glm::vec3(0, 1, 0));
    model = glm::scale(model, glm::vec3(2, 1, 1));
    const DrawItem item{MeshId(1), &m, model};
    const auto chunks = merge_static_items({&item, 1}, only_the_box, 100.f);
    ASSERT_EQ(chunks.size(), 1u);
    // Pairing by index relies on a single item's vertices keeping their order through the merge.
    for (std::size_t i = 0; i < unit_box.vertices.size(); ++i) {
        const Vertex& before = unit_box.vertices[i];
        const Vertex& after = chunks[0].mesh.vertices[i];
        EXPECT_LT(glm::distance(after.position, glm::vec3(model * glm::vec4(before.position, 1))), 1e-4f);
        // The uneven scale would change the length of normals along x, so they have to be
        // normalised again after the transform.
        EXPECT_NEAR(glm::length(after.normal), 1.f, 1e-4f);
    }
}

TEST(StaticBatching, MirroredItemsKeepTheirFacesOutwards) {
    const Material m;
    // A negative scale on one axis reverses the winding of every triangle, so the merge has to
    // swap corners to keep the front sides outside.
    const DrawItem mirrored{MeshId(1), &m, glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1))};
    const auto chunks = merge_static_items({&mirrored, 1}, only_the_box, 100.f);
    ASSERT_EQ(chunks.size(), 1u);
    const MeshData& mesh = chunks[0].mesh;
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        const glm::vec3 a = mesh.vertices[mesh.indices[t * 3]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[t * 3 + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[t * 3 + 2]].position;
        // The box is centred on the origin, so the direction from there to a triangle's middle
        // points outwards. A positive dot product means the counter-clockwise side faces the same
        // way.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f), 0.f) << "triangle " << t;
        // The stored normal must agree with the winding, or a face would be visible yet lit from
        // behind.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.vertices[mesh.indices[t * 3]].normal), 0.f);
    }
}

// A chunk seen from afar swaps the items that have a coarser stand-in and
// keeps the rest; a chunk with no such item has no far version at all.
TEST(StaticBatching, FarVersionsSwapOnlyTheItemsWithStandIns) {
    const MeshData fine_ball = sphere_mesh(12, 8), coarse_ball = sphere_mesh(8, 5);
    const auto mesh_of = [&](MeshId id) -> const MeshData* {
        return id == MeshId(1) ? &unit_box : id == MeshId(2) ? &fine_ball : nullptr;
    };
    const auto far_mesh_of = [&](MeshId id) -> const MeshData* { return id == MeshId(2) ? &coarse_ball : nullptr; };
    const Material trees = textured(1), walls = textured(2);
    const DrawItem items[] = {
        {MeshId(2), &trees, glm::translate(glm::mat4(1.f), {10, 2, 10})},
        {MeshId(1), &trees, glm::translate(glm::mat4(1.f), {12, 0, 10})},
        box_at({20, 0, 20}, &walls),
    };
    const auto chunks = merge_static_items(items, mesh_of, 100.f, far_mesh_of);
    ASSERT_EQ(chunks.size(), 2u);
    for (const MergedChunk& c : chunks) {
        if (c.material == &walls) {
            EXPECT_TRUE(c.far_mesh.empty());
            continue;
        }
        EXPECT_EQ(c.mesh.indices.size(), fine_ball.indices.size() + unit_box.indices.size());
        EXPECT_EQ(c.far_mesh.indices.size(), coarse_ball.indices.size() + unit_box.indices.size());
        EXPECT_EQ(mesh_data_problem(c.far_mesh), nullptr);
        // The coarse ball has fewer vertices, so the box starts at a different offset in each
        // mesh. As the last item merged it ends both, and the final vertex can be compared
        // directly.
        EXPECT_LT(glm::distance(c.far_mesh.vertices.back().position, c.mesh.vertices.back().position), 1e-4f)
            << "the box stands where it stood";
    }
}

TEST(StaticBatching, NothingToMergeGivesNoChunks) {
    EXPECT_TRUE(merge_static_items({}, only_the_box, 100.f).empty());
    // The material is null too, so the item must be dropped without its material being read.
    const DrawItem unknown{MeshId(5), nullptr, glm::mat4(1.f)};
    EXPECT_TRUE(merge_static_items({&unknown, 1}, only_the_box, 100.f).empty());
}

}  // namespace
}  // namespace velkaro::render
