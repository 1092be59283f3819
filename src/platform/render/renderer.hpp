// The 3D drawing layer. The engine hands it plain data every frame: views
// (cameras) in depth order and the items each one may see. It owns meshes,
// textures and merged static scenery on the graphics card; it knows nothing
// of objects or components.
//
// A frame: begin_frame(), draw_view() per camera, the interface, then the
// window's swap. read_pixels() and save_png() see what was drawn before the swap.
// It lives inside the window's lifetime.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/camera_math.hpp"
#include "platform/render/gpu_mesh.hpp"
#include "platform/render/image.hpp"
#include "platform/render/lit_shaders.hpp"
#include "platform/render/post_process.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/shader_program.hpp"
#include "platform/render/sky_painter.hpp"
#include "platform/render/view.hpp"
#include "platform/render/window.hpp"

namespace velkaro::render {

enum class BuiltinMesh {
    box,
    sphere,
    cylinder,
    plane,
    car_body,
    wheel,
    figure_body,
    figure_limb,
    driver_body,
    driver_limb,
    driver_helmet,
    flag
};

// Counts since begin_frame().
struct RenderStats {
    int draw_calls = 0;    // sky included
    int items_drawn = 0;   // draw items and static chunks that passed culling
    int items_culled = 0;  // outside the frustum or the culling mask
    int triangles = 0;
    long view_pixels = 0;   // the 3D views' viewports, pixel by pixel: what the render scale shrinks
    int window_passes = 0;  // passes over the whole window after the views: scaling up, depth of field
};

class Renderer {
public:
    // Null, with one log line, when the shaders do not build on this card.
    static std::unique_ptr<Renderer> create(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    MeshId builtin_mesh(BuiltinMesh shape) const { return builtin_.at(shape); }
    // Any shape (terrain, roads, buildings); none, with a log line, for bad data.
    MeshId add_mesh(const MeshData& mesh);
    void remove_mesh(MeshId mesh);

    // The same file gives the same texture. A file that cannot be read gives
    // none (the material then draws its plain colour) and is logged once.
    TextureId load_texture(const std::filesystem::path& file);
    TextureId add_texture(const Image& image);
    TextureId procedural_texture(ProceduralTexture kind);

    // Items that never move, merged once and then drawn by every view that
    // sees them. Their materials must outlive the batch; their settings
    // (colour, offsets) are read at each draw, except the colour of a plain
    // surface (static_batching.hpp), which is merged into its corners.
    StaticBatchId add_static_batch(std::span<const DrawItem> items, float cell_size = 100.f);
    void remove_static_batch(StaticBatchId batch);

    void begin_frame();
    // Draws one camera into the window or into `target`.
    void draw_view(const View& view, std::span<const DrawItem> items, RenderTarget* target = nullptr);
    const RenderStats& stats() const { return stats_; }

    // Clears an off-screen picture to black and its depth to far.
    void clear(RenderTarget& target);
    // Blurs what `target` holds by its depth (after its camera has drawn).
    void apply_depth_of_field(RenderTarget& target, const DepthOfFieldSettings& settings);
    // The same for what the window holds. False, and the window left as
    // drawn, when its depth cannot be read (then the views must draw off
    // screen for the effect); can_blur_window() says so from then on.
    bool apply_depth_of_field_in_window(const DepthOfFieldSettings& settings);
    bool can_blur_window() const { return window_depth_format_ != 0; }
    // Lays a smaller 3D picture over the whole window (before the interface).
    void present_scaled(const RenderTarget& scene);

    // The window's picture as drawn so far this frame, top row first.
    Image read_pixels() const;
    bool save_png(const std::filesystem::path& file) const;

private:
    struct StoredMesh {
        MeshData data;
        GpuMesh gpu;
        Sphere bounds;
    };
    struct StaticChunk {
        const Material* material;
        std::uint32_t layer;
        GpuMesh gpu;
        Sphere bounds;
        std::optional<GpuMesh> far;  // with coarser stand-ins, when any item has one
    };
    struct Queued;

    Renderer(Window& window, std::unique_ptr<LitShaders> lit, std::unique_ptr<SkyPainter> sky,
             std::unique_ptr<PostProcess> post);
    void queue_items(const View& view, std::span<const DrawItem> items, const Frustum& frustum,
                     std::vector<Queued>& opaque, std::vector<Queued>& blended);
    void draw_queue(const std::vector<Queued>& queue, int fog);
    void draw_queued(ShaderProgram& program, const Queued& q);
    void use_material(ShaderProgram& program, const Material& material, GLuint texture);
    void set_view_uniforms(ShaderProgram& program, const View& view, const glm::mat4& view_projection);
    View with_usable_camera(const View& view);
    void log_once(const std::string& line);

    Window& window_;
    std::unique_ptr<LitShaders> lit_;
    std::unique_ptr<SkyPainter> sky_;
    std::unique_ptr<PostProcess> post_;
    std::uint32_t next_id_ = 1;
    std::unordered_map<std::uint32_t, StoredMesh> meshes_;
    std::map<BuiltinMesh, MeshId> builtin_;
    std::map<MeshId, MeshId> far_stand_ins_;  // builtin round shapes and their coarse versions
    std::map<std::string, TextureId> textures_by_file_;
    std::map<ProceduralTexture, TextureId> procedural_;
    std::vector<TextureId> owned_textures_;
    std::map<std::uint32_t, std::vector<StaticChunk>> static_batches_;
    std::set<std::string> logged_;
    RenderStats stats_;
    GLenum window_depth_format_ = 0;  // 0: the window's depth cannot be read back
};

}  // namespace velkaro::render
