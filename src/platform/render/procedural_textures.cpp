/*
 * Computes small RGBA pictures pixel by pixel on the CPU, reading no files and keeping no state,
 * so a call with the same size gives the same pixels again. make_procedural_texture maps a kind to
 * its generator at that generator's default size. Mottled surfaces sample value_noise, which
 * blends the hashed corner values of lattice_noise; markings are plain tests on the pixel's
 * position. Colours worked out as floats pass through to_pixel, while the checker and the shadow
 * write bytes directly. Noise wraps at the picture's edge when the factor on a 0..1 coordinate
 * equals the period passed with it.
 */
#include "platform/render/procedural_textures.hpp"

#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace velkaro::render {
namespace {

// A repeatable pseudo-random value in 0..1 for a lattice point.
float lattice_noise(int x, int y, int period) {
    // The second modulo brings negative coordinates into 0..period-1, as % keeps the sign in C++:
    // with period 8, -1 becomes 7 and 8 becomes 0. The period must be positive.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Unsigned arithmetic wraps on overflow by definition, which the hash relies on; the same
    // products in signed ints would be undefined. The point (0, 0) hashes to exactly 0.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Only the low 16 bits count, so there are 65536 possible values and both 0 and 1 can occur.
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Smooth noise that wraps every `period` lattice cells.
float value_noise(float x, float y, int period) {
    // floor, not a plain cast, keeps the cells even below zero: -0.25 lies in cell -1 at fraction
    // 0.75, where a cast would put it in cell 0.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    // The smoothstep curve is flat at 0 and 1, so neighbouring cells meet without a visible
    // crease. A fraction of 0.25 becomes 0.15625.
    const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
    const float top = glm::mix(lattice_noise(x0, y0, period), lattice_noise(x0 + 1, y0, period), sx);
    const float bottom = glm::mix(lattice_noise(x0, y0 + 1, period), lattice_noise(x0 + 1, y0 + 1, period), sx);
    return glm::mix(top, bottom, sy);
}

glm::u8vec4 to_pixel(glm::vec3 c) {
    // Clamping first keeps the byte conversion in range, and the added half turns truncation into
    // rounding: 0.5 gives 128, and 1 gives 255.5, cut to 255.
    const glm::vec3 b = glm::clamp(c, 0.f, 1.f) * 255.f + 0.5f;
    return {std::uint8_t(b.r), std::uint8_t(b.g), std::uint8_t(b.b), 255};
}

}  // namespace

Image make_procedural_texture(ProceduralTexture kind) {
    switch (kind) {
        case ProceduralTexture::checker: return checker_image();
        case ProceduralTexture::road: return road_image();
        case ProceduralTexture::building_windows: return building_windows_image();
        case ProceduralTexture::grass: return grass_image();
        case ProceduralTexture::sand: return sand_image();
        case ProceduralTexture::snow: return snow_image();
        case ProceduralTexture::paving: return paving_image();
        case ProceduralTexture::water: return water_image();
        case ProceduralTexture::energy: return energy_image();
        case ProceduralTexture::barrier_stripes: return barrier_stripes_image();
        case ProceduralTexture::kerb: return kerb_image();
        case ProceduralTexture::soft_shadow: return soft_shadow_image();
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can still warn when a new kind has no case.
    return checker_image();
}

Image checker_image(int size) {
    Image image(size, size);
    const int half = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Dark where x and y fall in the same half, so the top left and bottom right cells
            // match. At size 64, (40, 10) has x in the second half and y in the first, and is
            // white.
            const bool dark = (x < half) == (y < half);
            const std::uint8_t v = dark ? 0 : 255;
            image.set_pixel(x, y, {v, v, v, 255});
        }
    return image;
}

Image road_image(int size) {
    Image image(size, size);
    const float line_width = 0.03f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half samples pixel centres, so the markings stay symmetrical about the middle of
            // the picture.
            const float u = (float(x) + 0.5f) / float(size);
            const float v = (float(y) + 0.5f) / float(size);
            const float grit = value_noise(u * 32.f, v * 32.f, 32) * 0.08f;
            glm::vec3 c(0.22f + grit);
            // At 256 pixels the left line covers columns 12 to 18 and the centre line columns 124
            // to 131.
            const bool edge_line = std::abs(u - 0.06f) < line_width * 0.5f || std::abs(u - 0.94f) < line_width * 0.5f;
            // Only the first half of v is painted; the other half is the gap, so repeating the
            // picture along v makes the dashes.
            const bool centre_dash = std::abs(u - 0.5f) < line_width * 0.5f && v < 0.5f;
            if (edge_line || centre_dash) c = glm::vec3(0.92f);
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image building_windows_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size);
            const float v = (float(y) + 0.5f) / float(size);
            const bool window = u > 0.25f && u < 0.75f && v > 0.2f && v < 0.7f;
            // A ring 0.03 wide round the glass, about two pixels at size 64.
            const bool frame = !window && u > 0.22f && u < 0.78f && v > 0.17f && v < 0.73f;
            glm::vec3 c(0.78f, 0.74f, 0.68f);
            if (frame) c = glm::vec3(0.35f);
            // The weight 1 - v makes the glass lighter towards row 0: about 0.8 of the light tint
            // at v = 0.2, falling to 0.3 at v = 0.7.
            if (window) c = glm::mix(glm::vec3(0.25f, 0.35f, 0.45f), glm::vec3(0.55f, 0.68f, 0.8f), 1.f - v);
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image grass_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            // Broad patches plus finer mottling. The weights add up to 1, so n stays in 0..1 and
            // the mix never leaves its two greens.
            const float n = value_noise(u * 8.f, v * 8.f, 8) * 0.6f + value_noise(u * 32.f, v * 32.f, 32) * 0.4f;
            image.set_pixel(x, y, to_pixel(glm::mix(glm::vec3(0.16f, 0.36f, 0.1f), glm::vec3(0.32f, 0.55f, 0.18f), n)));
        }
    return image;
}

Image sand_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            const float drift =
                value_noise(u * 4.f + v * 2.f, v * 6.f, 8) * 0.7f + value_noise(u * 16.f, v * 16.f, 16) * 0.3f;
            // Taken off all three channels below, so grit can only darken, by at most 0.08.
            const float grit = value_noise(u * 64.f, v * 64.f, 64) * 0.08f;
            const glm::vec3 c = glm::mix(glm::vec3(0.72f, 0.55f, 0.36f), glm::vec3(0.93f, 0.8f, 0.6f), drift);
            image.set_pixel(x, y, to_pixel(c - grit));
        }
    return image;
}

Image snow_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            // Low noise shows the bluish colour and high noise pure white; the weights again add
            // up to 1.
            const float n = value_noise(u * 6.f, v * 6.f, 6) * 0.65f + value_noise(u * 24.f, v * 24.f, 24) * 0.35f;
            image.set_pixel(x, y, to_pixel(glm::mix(glm::vec3(0.8f, 0.85f, 0.95f), glm::vec3(1.f), n)));
        }
    return image;
}

Image paving_image(int size) {
    Image image(size, size);
    // size must be at least 4, or slab and the grit period become zero and are divided by. A
    // multiple of 4 gives four whole slabs; at 128 each is 32 pixels.
    const int slabs = 4, slab = size / slabs;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int sx = x / slab, sy = y / slab;
            // Only the first row and column of a slab are joint, here 0, 32, 64 and 96. The far
            // edges get theirs from the next repeat, so a joint is never doubled.
            const bool joint = x % slab == 0 || y % slab == 0;
            // Hashing the slab's own index, without blending, gives one flat shade per slab.
            const float shade = lattice_noise(sx, sy, slabs) * 0.08f;
            const float grit = value_noise(float(x) / 4.f, float(y) / 4.f, size / 4) * 0.05f;
            glm::vec3 c(0.62f + shade + grit, 0.61f + shade + grit, 0.58f + shade + grit);
            if (joint) c = glm::vec3(0.38f, 0.37f, 0.36f);
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image water_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            const float swell = value_noise(u * 4.f, v * 4.f, 4) * 0.55f + value_noise(u * 16.f, v * 16.f, 16) * 0.45f;
            glm::vec3 c = glm::mix(glm::vec3(0.1f, 0.32f, 0.55f), glm::vec3(0.3f, 0.6f, 0.82f), swell);
            const float glint = value_noise(u * 32.f, v * 32.f, 32);
            // Only the top of the noise range sparkles, and dividing by 0.18 stretches 0.82..1 to
            // 0..1 so glints fade in: 0.91 is half way to the bright tint.
            if (glint > 0.82f) c = glm::mix(c, glm::vec3(0.85f, 0.95f, 1.f), (glint - 0.82f) / 0.18f);
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image energy_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size);
            // Four whole cosine turns make the left and right edges meet without a seam. Squaring
            // below narrows the bright bands: 0.5 drops to 0.25.
            const float band = 0.5f + 0.5f * std::cos(u * 6.2831853f * 4.f);
            const glm::vec3 c = glm::mix(glm::vec3(0.1f, 0.45f, 1.f), glm::vec3(0.75f, 0.95f, 1.f), band * band);
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image barrier_stripes_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size);
            const float v = (float(y) + 0.5f) / float(size);
            glm::vec3 c = u < 0.5f ? glm::vec3(0.84f, 0.14f, 0.12f) : glm::vec3(0.95f);
            // Comes after the stripe colour so that it covers both stripes; at size 64 it is rows
            // 0 to 7.
            if (v < 0.12f) c = glm::vec3(0.18f);  // the foot, dark where tyres scuff it
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image kerb_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size);
            const float v = (float(y) + 0.5f) / float(size);
            glm::vec3 c = v < 0.5f ? glm::vec3(0.86f, 0.12f, 0.1f) : glm::vec3(0.96f);
            // Overrides the red half too, so the white edge runs unbroken along v; at size 64 it
            // is columns 55 to 63.
            if (u > 0.86f) c = glm::vec3(0.96f);
            image.set_pixel(x, y, to_pixel(c));
        }
    return image;
}

Image soft_shadow_image(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Folds the picture about its centre: u and v run from near 0 in the middle to near 1
            // at the edges.
            const float u = std::abs((float(x) + 0.5f) / float(size) * 2.f - 1.f);
            const float v = std::abs((float(y) + 0.5f) / float(size) * 2.f - 1.f);
            // A squarish ring distance: flat sides along a car, round at its corners.
            const float d = std::pow(std::pow(u, 4.f) + std::pow(v, 4.f), 0.25f);
            // Opaque up to d = 0.6 and clear from 0.98. At size 64 the outermost pixels have d of
            // at least 0.984, so no dark line is left at the border. Half way, at d = 0.79, alpha
            // is 0.5 and is stored as 128.
            const float t = glm::clamp((d - 0.6f) / 0.38f, 0.f, 1.f);
            const float alpha = 1.f - t * t * (3.f - 2.f * t);
            image.set_pixel(x, y, {0, 0, 0, std::uint8_t(alpha * 255.f + 0.5f)});
        }
    return image;
}

}  // namespace velkaro::render
