/*
 * Draws one engine frame from the first begin_frame() to the buffer swap. begin_frame() settles
 * what holds for the whole frame: which cameras are covered, whether depth blur is affordable and
 * whether the window's 3D goes through an off-screen picture. render_camera() then gathers the
 * draw items once, at the first camera that is not skipped, and reuses them for later cameras.
 * end_render() lays out and paints the interface, puts the 3D picture under it, swaps, and feeds
 * the measured time back into the blur budget. Static renderers take a separate path into a merged
 * batch, rebuilt only when their list changes.
 */
#include "platform/render/scene_renderer.hpp"

#include "platform/immediate_gui.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/accessibility.hpp"
#include "platform/camera.hpp"
#include "platform/depth_of_field.hpp"
#include "platform/frame_phases.hpp"
#include "platform/input.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/render/caption_strip.hpp"
#include "platform/render/focus_ring.hpp"
#include "platform/render/frame_phases_overlay.hpp"
#include "platform/render/image_files.hpp"
#include "platform/render/widget_layout.hpp"
#include "platform/render_settings.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

// Used for a target texture until a raw image showing it has been laid out, so usually for its
// first frame.
const glm::ivec2 default_target_size{512, 512};
constexpr int target_step = 16;
constexpr int largest_target = 2048;

FogMode fog_mode(velkaro::FogMode mode) {
    switch (mode) {
        case velkaro::FogMode::Linear: return FogMode::linear;
        case velkaro::FogMode::Exponential: return FogMode::exponential;
        case velkaro::FogMode::ExponentialSquared: return FogMode::exponential_squared;
    }
    // Reached only by a value outside the three modes; it then counts as linear.
    return FogMode::linear;
}

// Scale applies first, then rotation, then translation. Another order would skew turned objects or
// scale their positions.
glm::mat4 local_matrix(const GameObject& o) {
    return glm::translate(glm::mat4(1.f), o.local_position()) * glm::mat4_cast(o.local_rotation()) *
           glm::scale(glm::mat4(1.f), o.local_scale());
}

// Up to whole steps, so a raw image that grows does not remake its target every frame.
int target_side(float pixels) {
    // With steps of 16, a side of 200 pixels gives ceil(12.5) = 13 steps, so 208. Tiny sides still
    // get 16, and anything above 2048 is capped there.
    const int steps = std::max(1, int(std::ceil(pixels / float(target_step))));
    return std::min(steps * target_step, largest_target);
}

}  // namespace

// textures_ is declared before materials_ and painter_ because both are built from it; keep that
// order in the class. Joining the engine waits for the body, when all members exist.
SceneRenderer::SceneRenderer(Engine& engine, Window& window, Renderer& renderer, UiLayer& ui)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      ui_(ui),
      textures_(renderer, engine.assets()),
      materials_(textures_),
      shapes_(renderer),
      scenery_(renderer),
      painter_(textures_) {
    engine_.add_system(this);
}

// Destroyed in the middle of a frame, it still closes the interface frame that begin_frame()
// opened, then leaves the engine so it is not called again.
SceneRenderer::~SceneRenderer() {
    if (frame_open_) ui_.end_ui_frame();
    engine_.remove_system(this);
}

// May be called many times per frame: only the first call after end_render() does the work.
// render_camera() and end_render() both call it, so a frame without cameras opens too.
void SceneRenderer::begin_frame() {
    if (frame_open_) return;
    frame_began_ = drawing_began_ = Clock::now();
    materials_.begin_frame();
    renderer_.begin_frame();
    ui_.begin_ui_frame();
    frame_open_ = true;
    items_ready_ = false;
    // Starts below every depth, so nothing is skipped unless an enabled camera covers the window.
    // With covering cameras at depths 0 and 5 the result is 5.
    hidden_below_depth_ = -INFINITY;
    for (const Camera* camera : engine_.find_objects_of_type<Camera>())
        if (camera->active_and_enabled() && paints_whole_window(*camera))
            hidden_below_depth_ = std::max(hidden_below_depth_, camera->depth);
    // The choice and the restart come before blurs_by_depth() is asked below, since its answer
    // depends on the budget.
    depth_of_field_budget_.set_choice(depth_of_field_choice(engine_.settings().get("depth_of_field")));
    // A new scene has its own cost, so the budget starts judging afresh instead of carrying over
    // the last scene's frames.
    if (engine_.scenes().active_name() != budgeted_scene_) {
        budgeted_scene_ = engine_.scenes().active_name();
        depth_of_field_budget_.restart();
    }
    blurred_this_frame_ = false;
    const Screen& screen = engine_.screen();
    // The window's own depth serves the blur where it can be read back.
    draws_off_screen_ = screen.render_width_scale < 1.f || screen.render_height_scale < 1.f ||
                        (DepthOfField::enabled_count() > 0 && blurs_by_depth() && !renderer_.can_blur_window());
    // The picture is cleared here once, before any camera, because several cameras may draw into
    // it. If it cannot be made, the cameras draw straight into the window for this frame.
    if (draws_off_screen_) {
        if (RenderTarget* picture = scene_picture()) renderer_.clear(*picture);
        else draws_off_screen_ = false;
    }
}

// Sized in drawable pixels, not window units: a 1920 wide window at scale 0.5 gives 960. Each side
// is at least 1, even for a window with no area, and the target is remade only when the size
// changes. May return null.
RenderTarget* SceneRenderer::scene_picture() {
    const Screen& screen = engine_.screen();
    const glm::ivec2 window = window_.drawable_size();
    const auto side = [](int pixels, float scale) {
        return std::max(1, int(std::ceil(float(pixels) * std::clamp(scale, 0.f, 1.f))));
    };
    const glm::ivec2 size{side(window.x, screen.render_width_scale), side(window.y, screen.render_height_scale)};
    if (!scene_picture_ || scene_picture_->width() != size.x || scene_picture_->height() != size.y)
        scene_picture_ = RenderTarget::create(size.x, size.y);
    return scene_picture_.get();
}

// Clearing to its sky over the whole window, a camera leaves nothing of
// the cameras drawn before it to see.
bool SceneRenderer::paints_whole_window(const Camera& camera) {
    // The viewport holds x, y and width in its first three parts; the height is a field of its
    // own. A camera that clears only depth keeps the earlier picture, so it never counts.
    return camera.target_texture.empty() && !camera.clear_depth_only && camera.viewport.x <= 0.f &&
           camera.viewport.y <= 0.f && camera.viewport.x + camera.viewport.z >= 1.f &&
           camera.viewport.y + camera.viewport_height >= 1.f;
}

// Relies on cameras arriving in depth order, and on end_render() following the last one.
void SceneRenderer::render_camera(Camera& camera) {
    begin_frame();
    // Strictly below: a camera at the same depth as the covering one is still drawn. Cameras with
    // a target texture are never skipped, as the window's cameras do not paint over them.
    if (camera.target_texture.empty() && camera.depth < hidden_below_depth_) return;
    // Objects moved after this point, say between two cameras, show up only in the next frame.
    if (!items_ready_) {
        drawing_began_ = Clock::now();  // the game's work of the frame ends with the first camera
        collect_items();
    }
    RenderTarget* target = nullptr;
    if (!camera.target_texture.empty()) {
        target = textures_.target(camera.target_texture, target_size(camera.target_texture));
        if (!target) return;
    } else if (draws_off_screen_) {
        target = scene_picture_.get();
    }
    // This camera is about to change the picture and its depth, which the blur of the earlier
    // camera still needs. A camera drawing into a texture leaves the blur waiting.
    if (target == window_picture()) apply_waiting_blur();
    const View view = view_of(camera);
    renderer_.draw_view(view, items_, target);
    const DepthOfField* dof = camera.object().get_component<DepthOfField>();
    if (dof && dof->enabled() && blurs_by_depth()) {
        blurred_this_frame_ = true;
        DepthOfFieldSettings settings;
        settings.focal_distance = dof->focalLength;
        settings.focal_size = dof->focalSize;
        settings.aperture = dof->aperture;
        settings.max_blur = dof->maxBlur;
        // Keeps the range usable for turning depth into distance: near 0 and far 0.5 become 0.01
        // and 1.01.
        settings.near_plane = std::max(view.near_plane, 0.01f);
        settings.far_plane = std::max(view.far_plane, settings.near_plane + 1.f);
        settings.orthographic = view.orthographic;
        // Blur for the window's picture is put off; a texture is blurred at once, since a later
        // camera may show it. The target cannot be null in the second branch, because null would
        // have matched the window.
        if (target == window_picture()) waiting_blur_ = settings;
        else renderer_.apply_depth_of_field(*target, settings);
    }
}

bool SceneRenderer::blurs_by_depth() const {
    return !accessibility().reduced_motion && depth_of_field_budget_.allows();
}

// Null means the window itself, so comparing a camera's target with this works in both modes.
RenderTarget* SceneRenderer::window_picture() const { return draws_off_screen_ ? scene_picture_.get() : nullptr; }

// The blur has to run before scaling up, while the picture still goes with its own depth.
void SceneRenderer::present_scene_picture() {
    apply_waiting_blur();
    if (draws_off_screen_ && scene_picture_) renderer_.present_scaled(*scene_picture_);
}

// Does nothing when no blur waits, and resets afterwards so that each blur is applied once.
void SceneRenderer::apply_waiting_blur() {
    if (!waiting_blur_) return;
    if (RenderTarget* picture = window_picture()) renderer_.apply_depth_of_field(*picture, *waiting_blur_);
    else renderer_.apply_depth_of_field_in_window(*waiting_blur_);
    waiting_blur_.reset();
}

void SceneRenderer::end_render() {
    begin_frame();
    glFlush();  // the rasteriser's threads start on the views while the interface is laid out
    const std::vector<LaidOutWidget> widgets = lay_out_widgets(engine_.roots(), glm::vec2(window_.size()));
    // The pointer's place from the top-left, for the hovered look.
    const glm::vec2 pointer(engine_.input().pointer.x, float(window_.size().y) - engine_.input().pointer.y);
    painter_.paint(widgets, widget_input_.held(), WidgetInput::control_at(pointer, widgets));
    paint_focus_ring(widgets);
    paint_caption(engine_.time().real_time, glm::vec2(window_.size()));
    // What on_gui asked for goes over the widgets.
    for (const gui::DrawRequest& r : gui::requests()) {
        const render::UiRect rect{r.rect.x, r.rect.y, r.rect.width, r.rect.height};
        if (r.picture) {
            draw_ui_image(textures_.picture(*r.picture), rect, r.color);
        } else {
            TextStyle style;
            style.size = float(r.font_size);
            style.color = r.color;
            draw_ui_text(r.text, rect, style);
        }
    }
    // This frame's cameras have already drawn, so the sizes noted here serve the next frame.
    note_target_sizes(widgets);
    if (frame_phases().overlay_shown()) draw_frame_phases_overlay(frame_phases());
    {
        FramePhases::Scope drawing(FramePhase::drawing_3d);
        present_scene_picture();
    }
    // The interface frame ends after the 3D picture is in place; the other way round, the scaled
    // picture would cover the widgets.
    ui_.end_ui_frame();
    // Copied before the swap, because the back buffer's content is undefined after it.
    if (keeps_frames_) {
        shown_frame_.keep(window_.drawable_size());
        has_shown_frame_ = true;
    }
    {
        // The software rasteriser finishes the picture here, before it is shown.
        FramePhases::Scope waiting(FramePhase::waiting);
        window_.swap_buffers();
    }
    frame_open_ = false;
    items_ready_ = false;
    note_frame_timing();
}

// The first figure runs from opening the frame to the first drawn camera, the second from there to
// after the swap, so it includes the interface and any waiting. With no camera drawn the first is
// 0.
void SceneRenderer::note_frame_timing() {
    const Clock::time_point now = Clock::now();
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    FrameTiming timing;
    timing.cpuFrameTime = ms(drawing_began_ - frame_began_);
    timing.gpuFrameTime = ms(now - drawing_began_);
    Screen& screen = engine_.screen();
    // The older slot is filled first, or the previous timing would be lost.
    screen.frame_timings[1] = screen.frame_timings[0];
    screen.frame_timings[0] = timing;
    // A run that keeps every frame (for pictures) pays a read-back plain play does not, and its
    // pictures show the effect as designed: it is not judged.
    if (blurred_this_frame_ && !keeps_frames_) {
        // A rate of zero or less counts as 60, giving a budget of about 0.0167 seconds per frame.
        const int rate = screen.target_frame_rate > 0 ? screen.target_frame_rate : 60;
        depth_of_field_budget_.note_frame(std::chrono::duration<double>(now - frame_began_).count(), 1.0 / rate);
    }
}

bool SceneRenderer::save_shown_frame(const std::filesystem::path& file) const {
    if (!has_shown_frame_) return false;
    const Image picture = shown_frame_.picture();
    return !picture.empty() && write_png_file(file, picture);
}

// The walk fills both lists, so it must come before the static check. Roads are dropped last,
// after both steps have asked shapes_ for their items.
void SceneRenderer::collect_items() {
    items_.clear();
    std::vector<const MeshRenderer*> statics;
    for (const auto& root : engine_.roots()) walk(*root, glm::mat4(1.f), statics);
    rebuild_static_scenery_if_changed(statics);
    shapes_.drop_unused_roads();
    items_ready_ = true;
}

// An inactive object hides its whole subtree. World matrices build up on the way down, so each
// parent's is computed once.
void SceneRenderer::walk(GameObject& object, const glm::mat4& parent_world, std::vector<const MeshRenderer*>& statics) {
    if (!object.active_self()) return;
    const glm::mat4 world = parent_world * local_matrix(object);
    const float time = float(engine_.time().time);
    for (MeshRenderer* mr : object.get_components<MeshRenderer>()) {
        if (!mr->enabled()) continue;
        if (mr->is_static) {
            statics.push_back(mr);
            continue;
        }
        // One renderer may add several items, or none; the layer goes to just those added since
        // this index.
        const size_t first = items_.size();
        shapes_.add_items(*mr, materials_.convert(mr->material), world, time, items_);
        for (size_t i = first; i < items_.size(); ++i) items_[i].layer = std::uint32_t(object.layer());
    }
    for (const auto& child : object.children()) walk(*child, world, statics);
}

// The list of parts is compared with what the batch was built from. It holds no position, so
// moving a static object does not by itself cause a rebuild. Colour is included because merging
// bakes a plain surface's colour into its corners.
void SceneRenderer::rebuild_static_scenery_if_changed(const std::vector<const MeshRenderer*>& statics) {
    std::vector<StaticPart> parts;
    parts.reserve(statics.size());
    for (const MeshRenderer* mr : statics)
        parts.push_back({mr->handle(), mr->material.get(), mr->mesh, mr->points.size(), mr->width,
                         mr->material ? glm::vec4(mr->material->color) : glm::vec4(1.f)});
    if (!scenery_.is_stale(parts)) return;
    // The batch keeps pointers to its materials, so they stay pinned as long as it may draw them.
    // The old pins go first, then each material in the new list is pinned.
    materials_.unpin_all();
    std::vector<DrawItem> merged;
    for (const MeshRenderer* mr : statics) {
        const Material* material = materials_.convert(mr->material);
        materials_.pin(mr->material);
        const size_t first = merged.size();
        // Time is fixed at 0 because merged shapes do not animate.
        shapes_.add_items(*mr, material, mr->object().world_matrix(), 0.f, merged);
        for (size_t i = first; i < merged.size(); ++i) merged[i].layer = std::uint32_t(mr->object().layer());
    }
    scenery_.rebuild(std::move(parts), merged);
}

// Reads the render settings afresh for each camera instead of caching them per frame. Without a
// skybox the sky is null and the background colour is still passed on.
View SceneRenderer::view_of(const Camera& camera) {
    const RenderSettings& look = engine_.scenes().render_settings();
    View view;
    view.position = camera.object().position();
    view.rotation = camera.object().rotation();
    view.field_of_view_degrees = camera.field_of_view;
    view.culling_mask = camera.culling_mask;
    view.near_plane = camera.near_clip;
    view.far_plane = camera.far_clip;
    view.orthographic = camera.orthographic;
    view.orthographic_size = camera.orthographic_size;
    view.viewport = {camera.viewport.x, camera.viewport.y, camera.viewport.z, camera.viewport_height};
    view.clear = camera.clear_depth_only ? ClearMode::depth_only : ClearMode::sky;
    view.clear_color = camera.background;
    view.sky = look.skybox ? materials_.convert(look.skybox) : nullptr;
    view.lighting.sun_direction = look.sun_direction;
    view.lighting.sun_color = glm::vec3(look.sun_color);
    view.lighting.ambient_color = glm::vec3(look.ambient_light);
    view.fog.enabled = look.fog;
    view.fog.mode = fog_mode(look.fog_mode);
    view.fog.start = look.fog_start;
    view.fog.end = look.fog_end;
    view.fog.density = look.fog_density;
    view.fog.color = look.fog_color;
    view.time_seconds = float(engine_.time().time);
    return view;
}

glm::ivec2 SceneRenderer::target_size(const std::string& name) const {
    auto it = target_sizes_.find(name);
    return it == target_sizes_.end() ? default_target_size : it->second;
}

// Sizes only grow, side by side: images of 300x200 and 100x400 showing one texture give 304x208
// and 112x400, so 304x400. Images under one pixel are passed over and leave the noted size alone.
void SceneRenderer::note_target_sizes(const std::vector<LaidOutWidget>& widgets) {
    for (const LaidOutWidget& w : widgets) {
        const RawImage* raw = enabled_component<RawImage>(*w.object);
        if (!raw || raw->texture.empty() || w.rect.width < 1.f || w.rect.height < 1.f) continue;
        glm::ivec2& size = target_sizes_.try_emplace(raw->texture, 0, 0).first->second;
        size = glm::max(size, glm::ivec2(target_side(w.rect.width), target_side(w.rect.height)));
    }
}

}  // namespace velkaro::render
