/*
 * Draws views of a scene with OpenGL and keeps the meshes, textures and static batches they refer
 * to by id. begin_frame clears the window and the counters. Each draw_view then repairs the
 * camera, turns the viewport into pixels, clears, and culls the caller's items and the static
 * batches into an opaque and a blended queue, which it sorts and draws, with the sky before or
 * between them. Depth of field and scaling work on the finished picture through PostProcess. Calls
 * that touch GL need the window's context to be current.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/log.hpp"
#include "platform/render/basic_shapes.hpp"
#include "platform/render/car_shapes.hpp"
#include "platform/render/figure_shapes.hpp"
#include "platform/render/framebuffer_pixels.hpp"
#include "platform/render/image_files.hpp"
#include "platform/render/scenery_shapes.hpp"
#include "platform/render/static_batching.hpp"
#include "platform/render/texture_upload.hpp"

namespace velkaro::render {
namespace {

// Stands in for an item without a material. It lives as long as the program, so queue entries can
// point at it.
const Material plain_white;

// Static scenery wholly beyond this distance is drawn with its coarser stand-ins.
constexpr float far_detail_distance = 80.f;

// The format a copy of the window's depth must have; 0 when it has none we can copy.
GLenum window_depth_format() {
    // The queries ask about the bound framebuffer, and 0 is the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Zeroes stay in place when a query fails, which leads to the final return of 0.
    GLint depth_bits = 0, stencil_bits = 0, type = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth_bits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencil_bits);
    // Asking about a buffer the window lacks can raise an error; draining the queue keeps it from
    // being blamed on a later call.
    while (glGetError() != GL_NO_ERROR) {
    }
    // The size alone does not settle the format: 32 bits may be float or integer, and 24 bits with
    // 8 of stencil is the packed format.
    if (depth_bits == 32) return type == GL_FLOAT ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT32;
    if (depth_bits == 24) return stencil_bits == 8 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    if (depth_bits == 16) return GL_DEPTH_COMPONENT16;
    return 0;
}

std::string number(float value) {
    // %g drops trailing zeroes, so 0.01 reads "0.01" and not "0.010000".
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

}  // namespace

// One draw that survived culling. The pointers are borrowed from the stored meshes, the static
// batches and the caller's materials, so an entry is good only within the draw_view that queued
// it.
struct Renderer::Queued {
    const GpuMesh* mesh;
    const Material* material;
    GLuint texture;  // the material's, when it names a live one
    glm::mat4 model;
    float distance;  // from the camera: near first when opaque, far first when blended
};

// Null when the lit shaders, the sky painter or the post-processing could not be made, so an
// existing renderer has all three.
std::unique_ptr<Renderer> Renderer::create(Window& window) {
    auto lit = LitShaders::build();
    auto sky = SkyPainter::create();
    auto post = PostProcess::create();
    if (!lit || !sky || !post) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(window, std::move(lit), std::move(sky), std::move(post)));
}

Renderer::Renderer(Window& window, std::unique_ptr<LitShaders> lit, std::unique_ptr<SkyPainter> sky,
                   std::unique_ptr<PostProcess> post)
    : window_(window), lit_(std::move(lit)), sky_(std::move(sky)), post_(std::move(post)) {
    const std::pair<BuiltinMesh, MeshData> shapes[] = {
        {BuiltinMesh::box, box_mesh()},
        {BuiltinMesh::sphere, sphere_mesh()},
        {BuiltinMesh::cylinder, cylinder_mesh()},
        {BuiltinMesh::plane, plane_mesh()},
        {BuiltinMesh::car_body, car_body_mesh()},
        {BuiltinMesh::wheel, wheel_mesh()},
        {BuiltinMesh::figure_body, figure_body_mesh()},
        {BuiltinMesh::figure_limb, figure_limb_mesh()},
        {BuiltinMesh::driver_body, driver_body_mesh()},
        {BuiltinMesh::driver_limb, driver_limb_mesh()},
        {BuiltinMesh::driver_helmet, driver_helmet_mesh()},
        {BuiltinMesh::flag, flag_mesh()},
    };
    // Built-in shapes go through add_mesh like any other, so they get ordinary ids and can be
    // drawn and batched the same way.
    for (const auto& [shape, data] : shapes) builtin_[shape] = add_mesh(data);
    window_depth_format_ = window_depth_format();
    // Round shapes far off in the scenery need far fewer faces.
    far_stand_ins_[builtin_.at(BuiltinMesh::sphere)] = add_mesh(sphere_mesh(8, 5));
    // Keyed by the id of the full shape, which is why the built-in shapes must be added first.
    far_stand_ins_[builtin_.at(BuiltinMesh::cylinder)] = add_mesh(cylinder_mesh(6));
}

Renderer::~Renderer() {
    // Textures from files and procedural ones are all made by add_texture, so this list holds each
    // once; the two caches only repeat its ids.
    for (TextureId t : owned_textures_) delete_texture(t);
}

MeshId Renderer::add_mesh(const MeshData& mesh) {
    if (const char* problem = mesh_data_problem(mesh)) {
        log_line(std::string("renderer: mesh not added: ") + problem);
        return MeshId::none;
    }
    // The counter is shared with static batches and only goes up, so the id of a removed mesh is
    // not handed to a later one.
    const std::uint32_t id = next_id_++;
    // The vertex data is kept beside the GPU copy because add_static_batch merges from it. The
    // bounding sphere is worked out once here and moved by the model matrix during culling.
    meshes_.emplace(id, StoredMesh{mesh, GpuMesh(mesh), bounding_sphere(mesh)});
    return MeshId(id);
}

// An unknown id is ignored. Static batches hold their own merged geometry, so those already built
// still draw.
void Renderer::remove_mesh(MeshId mesh) { meshes_.erase(std::uint32_t(mesh)); }

TextureId Renderer::load_texture(const std::filesystem::path& file) {
    const std::string key = file.string();
    // The key is the path as written: two spellings of one file are loaded as two textures.
    if (auto it = textures_by_file_.find(key); it != textures_by_file_.end()) return it->second;
    TextureId texture = TextureId::none;
    std::string why;
    if (auto image = read_image_file(file, &why)) texture = add_texture(*image);
    else log_line("renderer: cannot read texture " + key + " (" + why + "); drawing its plain colour");
    // A failure is remembered as none too, so a missing file is tried and logged once, not on
    // every request.
    textures_by_file_[key] = texture;
    return texture;
}

TextureId Renderer::add_texture(const Image& image) {
    // Widened to size_t before multiplying, so a large picture cannot overflow int. A 16 by 16
    // picture must bring 1024 values, four per pixel.
    if (image.empty() || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        log_line("renderer: texture not added: the picture is empty or its size does not match its pixels");
        return TextureId::none;
    }
    const TextureId texture = upload_texture(image);
    owned_textures_.push_back(texture);
    return texture;
}

TextureId Renderer::procedural_texture(ProceduralTexture kind) {
    // Each kind is generated and uploaded on first use, then shared.
    if (auto it = procedural_.find(kind); it != procedural_.end()) return it->second;
    return procedural_[kind] = add_texture(make_procedural_texture(kind));
}

// Merges the items into chunks, which queue_items culls one by one. The chunks go on pointing at
// their materials, so these must stay alive as long as the batch does.
StaticBatchId Renderer::add_static_batch(std::span<const DrawItem> items, float cell_size) {
    const auto mesh_of = [this](MeshId id) -> const MeshData* {
        auto it = meshes_.find(std::uint32_t(id));
        if (it != meshes_.end()) return &it->second.data;
        log_once("renderer: static item with unknown mesh " + std::to_string(std::uint32_t(id)) + " left out");
        return nullptr;
    };
    const auto far_mesh_of = [this](MeshId id) -> const MeshData* {
        auto stand_in = far_stand_ins_.find(id);
        // Having no coarse version is normal, so unlike an unknown mesh it is not logged.
        if (stand_in == far_stand_ins_.end()) return nullptr;
        auto it = meshes_.find(std::uint32_t(stand_in->second));
        return it == meshes_.end() ? nullptr : &it->second.data;
    };
    std::vector<StaticChunk> chunks;
    for (MergedChunk& merged : merge_static_items(items, mesh_of, cell_size, far_mesh_of)) {
        chunks.push_back(StaticChunk{merged.material, merged.layer, GpuMesh(merged.mesh), merged.bounds, {}});
        // far stays empty when the merge gave no coarse geometry, and the chunk is then drawn in
        // full at any distance.
        if (!merged.far_mesh.empty()) chunks.back().far.emplace(merged.far_mesh);
    }
    const std::uint32_t id = next_id_++;
    static_batches_.emplace(id, std::move(chunks));
    return StaticBatchId(id);
}

void Renderer::remove_static_batch(StaticBatchId batch) { static_batches_.erase(std::uint32_t(batch)); }

void Renderer::begin_frame() {
    stats_ = {};
    const glm::ivec2 size = window_.drawable_size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor box and the depth mask, so a leftover scissor would clear only a
    // part and a closed mask would keep the old depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::clear(RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(0, 0, target.width(), target.height());
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Leaves the window bound but the viewport at the target's size; draw_view sets its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::apply_depth_of_field(RenderTarget& target, const DepthOfFieldSettings& settings) {
    post_->depth_of_field({target.framebuffer(), {target.width(), target.height()}, target.depth_format()}, settings);
    // Counted by hand, as these draws do not pass through draw_queued.
    stats_.draw_calls += 3;
    ++stats_.window_passes;
}

bool Renderer::apply_depth_of_field_in_window(const DepthOfFieldSettings& settings) {
    if (!can_blur_window()) return false;
    if (!post_->depth_of_field({0, window_.drawable_size(), window_depth_format_}, settings)) {
        log_line("renderer: the window's depth cannot be read back; depth of field draws off screen");
        // Marks the window's depth as impossible to copy from now on; the format is otherwise set
        // only in the constructor. On false the caller has to take the off-screen way.
        window_depth_format_ = 0;
        return false;
    }
    stats_.draw_calls += 3;
    ++stats_.window_passes;
    return true;
}

void Renderer::present_scaled(const RenderTarget& scene) {
    PostProcess::present(scene, window_.drawable_size());
    ++stats_.window_passes;
}

void Renderer::draw_view(const View& asked, std::span<const DrawItem> items, RenderTarget* target) {
    const View view = with_usable_camera(asked);
    const glm::ivec2 size = target ? glm::ivec2(target->width(), target->height()) : window_.drawable_size();
    // The viewport is a fraction of the picture. Two halves of a 1281 pixel wide window meet
    // exactly: the left gets x 0 and width 641, the right x 641 and a width of 641 cut to the
    // remaining 640.
    const int x = int(std::lround(view.viewport.x * float(size.x)));
    const int y = int(std::lround(view.viewport.y * float(size.y)));
    const int width = std::min(int(std::lround(view.viewport.width * float(size.x))), size.x - x);
    const int height = std::min(int(std::lround(view.viewport.height * float(size.y))), size.y - y);
    // Leaves before any GL state changes, and also keeps the aspect ratio below from dividing by
    // zero.
    if (width <= 0 || height <= 0) return;
    stats_.view_pixels += long(width) * height;

    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer() : 0);
    glViewport(x, y, width, height);
    // glClear ignores the viewport, so without the scissor this view's clear would wipe the other
    // views in the same picture.
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    const glm::mat4 view_projection = projection_matrix(view, float(width) / float(height)) * view_matrix(view);
    const bool has_sky = view.clear == ClearMode::sky && view.sky;
    // A sky view without a sky falls back to its plain clear colour. Such a plan must leave
    // dome_first and panorama_last false, as both painters dereference view.sky.
    const SkyPainter::Plan sky = has_sky ? sky_->plan(*view.sky, view) : SkyPainter::Plan{view.clear_color};
    switch (view.clear) {
        case ClearMode::sky:
        case ClearMode::solid_color:
            glClearColor(sky.clear_color.r, sky.clear_color.g, sky.clear_color.b, sky.clear_color.a);
            // A panorama painted later covers what the opaque items leave open, so clearing the
            // colour first would be wasted. Depth is cleared either way.
            glClear((sky.panorama_last ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours already there, so the view is drawn on top of an earlier one.
        case ClearMode::depth_only: glClear(GL_DEPTH_BUFFER_BIT); break;
        case ClearMode::nothing: break;
    }

    std::vector<Queued> opaque, blended;
    queue_items(view, items, Frustum(view_projection), opaque, blended);
    // Near first: the depth test then spares the pixels hidden behind them.
    std::sort(opaque.begin(), opaque.end(), [](const Queued& a, const Queued& b) { return a.distance < b.distance; });
    // Blending depends on order: each surface mixes with what is already behind it. Distances are
    // to the centre of the bounds, so large overlapping surfaces are ordered only roughly.
    std::sort(blended.begin(), blended.end(), [](const Queued& a, const Queued& b) { return a.distance > b.distance; });

    const int fog = fog_mode_number(view.fog);
    // Uniforms belong to a program, and draw_queue may switch between the textured and the plain
    // one, so both are prepared for this view.
    for (bool textured : {false, true}) set_view_uniforms(lit_->program(textured, fog), view, view_projection);
    if (sky.dome_first) {
        sky_->paint_dome(*view.sky, view_projection);
        ++stats_.draw_calls;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    draw_queue(opaque, fog);
    // After the opaque items, and before the blended ones so that these mix with the sky behind
    // them.
    if (sky.panorama_last) {
        sky_->paint_panorama(*view.sky, view_projection);
        ++stats_.draw_calls;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still hidden by nearer opaque ones, but leave no depth of their own that
    // could cut off another blended surface.
    glDepthMask(GL_FALSE);
    draw_queue(blended, fog);
    // Restored for whoever clears next, since a closed mask would stop the depth clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::queue_items(const View& view, std::span<const DrawItem> items, const Frustum& frustum,
                           std::vector<Queued>& opaque, std::vector<Queued>& blended) {
    const auto seen_by_mask = [&](std::uint32_t layer) {
        // The range test comes first because shifting a 32-bit value by 32 or more is undefined.
        // Layers from 32 up are therefore never seen.
        return layer < 32 && (view.culling_mask & (1u << layer)) != 0;
    };
    const auto place = [&](const GpuMesh& mesh, const Material* material, const glm::mat4& model,
                           const Sphere& bounds) {
        const Material* m = material ? material : &plain_white;
        // A texture that has been deleted counts as none, and the item is drawn with the plain
        // program in its material colour.
        const GLuint texture = GLuint(m->texture) && glIsTexture(GLuint(m->texture)) ? GLuint(m->texture) : 0;
        (m->blends() ? blended : opaque)
            .push_back({&mesh, m, texture, model, glm::distance(bounds.center, view.position)});
        ++stats_.items_drawn;
    };
    for (const DrawItem& item : items) {
        auto it = meshes_.find(std::uint32_t(item.mesh));
        if (it == meshes_.end()) {
            log_once("renderer: draw item with unknown mesh " + std::to_string(std::uint32_t(item.mesh)) + " skipped");
            continue;
        }
        // Bounds given with the item win; a radius of 0 asks for the mesh's own sphere, moved by
        // the model matrix.
        const Sphere bounds = item.bounds.radius > 0.f ? item.bounds : transform_sphere(it->second.bounds, item.model);
        if (!seen_by_mask(item.layer) || !frustum.sees(bounds)) {
            ++stats_.items_culled;
            continue;
        }
        place(it->second.gpu, item.material, item.model, bounds);
    }
    for (const auto& [id, chunks] : static_batches_)
        for (const StaticChunk& chunk : chunks) {
            if (!seen_by_mask(chunk.layer) || !frustum.sees(chunk.bounds)) {
                ++stats_.items_culled;
                continue;
            }
            // Distance to the near side of the chunk, so it changes only when all of it is far.
            // With radius 30, a centre 100 away gives 70 and full detail; 120 away gives 90 and
            // the coarse mesh. From inside the sphere the result is negative, which also means
            // full detail.
            const float nearest = glm::distance(chunk.bounds.center, view.position) - chunk.bounds.radius;
            // Merged chunks are drawn with an identity matrix: their vertices already stand where
            // they belong in the world.
            place(chunk.far && nearest > far_detail_distance ? *chunk.far : chunk.gpu, chunk.material, glm::mat4(1.f),
                  chunk.bounds);
        }
}

// Returns a corrected copy and leaves the caller's view alone, while the messages quote the value
// that was asked for.
View Renderer::with_usable_camera(const View& asked) {
    View view = asked;
    // Written as "not greater" so that NaN, which fails every comparison, is replaced as well; the
    // checks below do the same.
    if (!(view.near_plane > 0.f)) {
        log_once("renderer: camera near plane " + number(asked.near_plane) + " is not ahead of the camera; using 0.01");
        view.near_plane = 0.01f;
    }
    // Must follow the near plane's repair, since it compares with the repaired value: near 0 and
    // far 0 become 0.01 and 1000.01.
    if (!(view.far_plane > view.near_plane)) {
        log_once("renderer: camera far plane " + number(asked.far_plane) +
                 " is not beyond the near plane; using 1000 beyond it");
        view.far_plane = view.near_plane + 1000.f;
    }
    if (!view.orthographic && !(view.field_of_view_degrees > 0.f && view.field_of_view_degrees < 180.f)) {
        log_once("renderer: camera field of view " + number(asked.field_of_view_degrees) +
                 " is not between 0 and 180; using 60");
        view.field_of_view_degrees = 60.f;
    }
    if (view.orthographic && !(view.orthographic_size > 0.f)) {
        log_once("renderer: orthographic size " + number(asked.orthographic_size) + " is not positive; using 5");
        view.orthographic_size = 5.f;
    }
    return view;
}

void Renderer::log_once(const std::string& line) {
    // Keyed by the whole text, so a repeated fault logs once, but the same fault with another
    // number logs again.
    if (logged_.insert(line).second) log_line(line);
}

void Renderer::set_view_uniforms(ShaderProgram& program, const View& view, const glm::mat4& view_projection) {
    const Lighting& light = view.lighting;
    const float sun_length = glm::length(light.sun_direction);
    program.use();
    program.set("u_view_projection", view_projection);
    program.set("u_camera_position", view.position);
    // The camera looks along +z before rotation. Normalising keeps a quaternion that has drifted
    // from unit length from scaling the direction.
    program.set("u_camera_forward", glm::normalize(view.rotation) * glm::vec3(0.f, 0.f, 1.f));
    // A zero direction cannot be normalised without producing NaN, so it becomes light from
    // straight above.
    program.set("u_sun_direction", sun_length > 0.f ? light.sun_direction / sun_length : glm::vec3(0.f, -1.f, 0.f));
    program.set("u_sun_color", light.sun_color);
    program.set("u_ambient", light.ambient_color);
    program.set("u_time", view.time_seconds);
    // Texture unit 0, the one use_material binds to.
    program.set("u_texture", 0);
    const Fog& fog = view.fog;
    program.set("u_fog_mode", fog_mode_number(fog));
    // An empty linear range would divide by zero: it becomes a sharp edge.
    program.set("u_fog_range", glm::vec2(fog.start, std::max(fog.end, fog.start + 1e-4f)));
    program.set("u_fog_density", fog.density);
    program.set("u_fog_color", glm::vec3(fog.color));
}

// Draws in the order given and sets up a program or material only when it differs from the
// previous entry's. The queues are sorted by distance, so this saves work only when neighbours
// share one.
void Renderer::draw_queue(const std::vector<Queued>& queue, int fog) {
    ShaderProgram* program = nullptr;
    const Material* material = nullptr;
    for (const Queued& q : queue) {
        const bool textured = q.texture != 0;
        ShaderProgram& wanted = lit_->program(textured, fog);
        if (&wanted != program) {
            (program = &wanted)->use();
            // Material uniforms went to the previous program, so the new one needs them even if
            // the material is the same.
            material = nullptr;
        }
        if (q.material != material) use_material(*program, *(material = q.material), q.texture);
        draw_queued(*program, q);
    }
}

void Renderer::use_material(ShaderProgram& program, const Material& material, GLuint texture) {
    const TextureTransform st = material.main_texture_transform();
    // alpha() replaces the colour's own fourth component, so opacity comes from the material's
    // rule.
    program.set("u_color", glm::vec4(glm::vec3(material.color), material.alpha()));
    program.set("u_main_tex_st", glm::vec4(st.scale, st.offset));
    // Materials without this property get 0.
    program.set("u_wave", material.float_or("_Wave", 0.f));
    program.set("u_two_sided", material.double_sided ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Culling is set both ways each time, as the previous material may have left either state.
    if (material.double_sided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

void Renderer::draw_queued(ShaderProgram& program, const Queued& q) {
    const glm::mat3 linear(q.model);
    program.set("u_model", q.model);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
    // stretching x by 2 halves a normal's x part. Translation plays no role, hence the 3 by 3
    // part.
    program.set("u_normal_matrix", glm::transpose(glm::inverse(linear)));
    // The view mirrors z, so front faces turn clockwise; a mirroring model turns them back.
    glFrontFace(glm::determinant(linear) < 0.f ? GL_CCW : GL_CW);
    q.mesh->draw();
    ++stats_.draw_calls;
    stats_.triangles += q.mesh->triangle_count();
}

// Reads the window's framebuffer as it stands. A view drawn into a RenderTarget shows up here only
// once it has been presented.
Image Renderer::read_pixels() const {
    const glm::ivec2 size = window_.drawable_size();
    return read_framebuffer(0, size.x, size.y);
}

// Reads the window back anew on each call and returns what the file writer reports.
bool Renderer::save_png(const std::filesystem::path& file) const { return write_png_file(file, read_pixels()); }

}  // namespace velkaro::render
