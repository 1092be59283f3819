/*
 * Builds the meshes of roads, buildings, blocks and a flag as plain vertex data, with no graphics
 * card involved. Each function fills its own MeshBuilder and returns what it took from it, so
 * calls share no state. Texture coordinates for roads, walls and blocks come from real lengths, so
 * a pattern keeps its size as the shape grows.
 */
#include "platform/render/scenery_shapes.hpp"

#include <vector>

#include <glm/geometric.hpp>

#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {
namespace {

// Drops points within 0.0001 of the last one kept, which would give a stretch without direction.
// For a closed path a last point equal to the first goes too: A, A, B, C, A becomes A, B, C.
// Repeats further apart stay.
std::vector<glm::vec3> distinct_points(std::span<const glm::vec3> points, bool closed) {
    std::vector<glm::vec3> out;
    for (const glm::vec3& p : points)
        if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
    if (closed && out.size() > 2 && glm::distance(out.front(), out.back()) <= 1e-4f) out.pop_back();
    return out;
}

}  // namespace

// Lays a ring of two vertices, left and right, at each point and joins neighbouring rings. Fewer
// than two distinct points, or a width of zero or less, give an empty mesh.
MeshData road_mesh(std::span<const glm::vec3> points, float width, bool closed) {
    const std::vector<glm::vec3> path = distinct_points(points, closed);
    if (path.size() < 2 || width <= 0.f) return {};
    const std::size_t count = path.size();
    // A closed road repeats its first point as an extra ring: four points make five rings. Sharing
    // the first ring instead would run the texture backwards over the last stretch.
    const std::size_t rings = closed ? count + 1 : count;
    const glm::vec3 up(0.f, 1.f, 0.f);

    MeshBuilder b;
    float along = 0.f;
    for (std::size_t r = 0; r < rings; ++r) {
        const std::size_t i = r % count;
        const glm::vec3 p = path[i];
        if (r > 0) along += glm::distance(path[(r - 1) % count], p);
        // The direction at a point comes from its two neighbours, which smooths the bends. The
        // ends of an open road have one neighbour and use themselves for the other.
        const glm::vec3 prev = (closed || i > 0) ? path[(i + count - 1) % count] : p;
        const glm::vec3 next = (closed || i + 1 < count) ? path[(i + 1) % count] : p;
        glm::vec3 forward = next - prev;
        // Flattened so that the road stays level from side to side, even on a slope.
        forward.y = 0.f;
        // A vertical stretch has no level direction; +z stands in, as normalizing a zero vector
        // would give NaN.
        if (glm::length(forward) < 1e-6f) forward = glm::vec3(0.f, 0.f, 1.f);
        forward = glm::normalize(forward);
        const glm::vec3 right = glm::normalize(glm::cross(up, forward));
        const glm::vec3 slope = glm::normalize(next - prev);
        // Uses the unflattened slope, so lighting follows the climb. For a level road along +z,
        // right is +x and the normal points straight up.
        const glm::vec3 normal = glm::normalize(glm::cross(slope, right));
        // One texture repeat is as long as the road is wide: 10 units along a road 4 wide gives
        // 2.5.
        const float v = along / width;
        b.add_vertex(p - right * (width * 0.5f), normal, {0.f, v});
        b.add_vertex(p + right * (width * 0.5f), normal, {1.f, v});
    }
    for (std::uint32_t r = 0; r + 1 < rings; ++r) {
        // Ring r owns vertices 2r (left) and 2r + 1 (right), so k + 2 and k + 3 belong to the next
        // ring.
        const std::uint32_t k = r * 2;
        b.add_triangle(k, k + 1, k + 3);
        b.add_triangle(k, k + 3, k + 2);
    }
    return b.take();
}

// Stands on y = 0, centred in x and z, with four walls and a roof but no floor. window_spacing
// must not be zero. A wall 12 long and 30 high at spacing 3 repeats its texture 4 times across and
// 10 up.
MeshData building_mesh(glm::vec3 size, float window_spacing) {
    MeshBuilder b;
    const glm::vec3 h = size * 0.5f;
    const float repeats_up = size.y / window_spacing;
    struct Wall {
        glm::vec3 normal, along;
        float length;
    };
    const Wall walls[] = {
        {{0, 0, -1}, {1, 0, 0}, size.x},
        {{0, 0, 1}, {-1, 0, 0}, size.x},
        {{1, 0, 0}, {0, 0, 1}, size.z},
        {{-1, 0, 0}, {0, 0, -1}, size.z},
    };
    for (const Wall& w : walls) {
        const glm::vec3 base = w.normal * h;
        const glm::vec3 half_along = w.along * (w.length * 0.5f);
        const glm::vec3 top(0.f, size.y, 0.f);
        const float repeats_across = w.length / window_spacing;
        b.add_quad({base - half_along, base + half_along, base + half_along + top, base - half_along + top}, w.normal,
                   {{0, 0}, {repeats_across, 0}, {repeats_across, repeats_up}, {0, repeats_up}});
    }
    // All four roof corners share one texture point, so the roof shows a single colour and no
    // windows, darkened to 0.8.
    const glm::vec2 margin(0.02f, 0.02f);
    const glm::vec4 roof_shade(0.8f, 0.8f, 0.8f, 1.f);
    b.add_quad({{-h.x, size.y, -h.z}, {h.x, size.y, -h.z}, {h.x, size.y, h.z}, {-h.x, size.y, h.z}}, {0, 1, 0},
               {margin, margin, margin, margin}, roof_shade);
    return b.take();
}

// Centred on the origin in all three axes, unlike a building. tile is the length of one repeat and
// must not be zero: a side of 10 with tile 2 repeats 5 times.
MeshData block_mesh(glm::vec3 size, float tile) {
    MeshBuilder b;
    const glm::vec3 h = size * 0.5f;
    const float x = size.x / tile, y = size.y / tile, z = size.z / tile;
    // Each face: its corners from the bottom left as seen from outside, u along it, v up it.
    b.add_quad({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}}, {0, 0, -1},
               {{0, 0}, {x, 0}, {x, y}, {0, y}});
    b.add_quad({{h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}}, {0, 0, 1},
               {{0, 0}, {x, 0}, {x, y}, {0, y}});
    b.add_quad({{h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}}, {1, 0, 0},
               {{0, 0}, {z, 0}, {z, y}, {0, y}});
    b.add_quad({{-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}}, {-1, 0, 0},
               {{0, 0}, {z, 0}, {z, y}, {0, y}});
    // Top and bottom: u along z, so the stripes of a long block cross its top too.
    b.add_quad({{-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}}, {0, 1, 0},
               {{0, 0}, {0, x}, {z, x}, {z, 0}});
    // The corner at -x, -z has coordinates 0, 0 as on the top, so stripes meet both faces at the
    // same places.
    b.add_quad({{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}}, {0, -1, 0},
               {{z, 0}, {z, x}, {0, x}, {0, 0}});
    return b.take();
}

// A flat grid 1.5 long and 1 high, starting at x = 0: 25 by 7 vertices and 288 triangles.
MeshData flag_mesh() {
    MeshBuilder b;
    const int across = 24, down = 6;
    const float length = 1.5f;
    const glm::vec3 normal(0.f, 0.f, -1.f);
    for (int j = 0; j <= down; ++j)
        for (int i = 0; i <= across; ++i) {
            const glm::vec2 uv(float(i) / float(across), float(j) / float(down));
            b.add_vertex(glm::vec3(uv.x * length, uv.y, 0.f), normal, uv);
        }
    // Must match the order in which the vertices were added, row by row: column 3 of row 2 is 2 *
    // 25 + 3 = 53.
    const auto at = [&](int i, int j) { return std::uint32_t(j * (across + 1) + i); };
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            b.add_triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), normal);
            b.add_triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), normal);
        }
    return b.take();
}

}  // namespace velkaro::render
