// Makes the engine's scenes visible. For each camera the engine renders it
// draws the scene's mesh renderers with the sun, ambient light, fog and sky
// that the render settings hold at that moment (so a camera's pre-render
// hook can change them for itself), into the window or into the camera's
// named target texture; static mesh renderers are drawn from one merged
// batch. A camera with a depth-of-field effect on is blurred by depth after
// it draws (the window's last such blur waits until the interface is laid
// out), while the frames can afford it. When the screen's render scale is below 1 (or the window's depth
// cannot be read back for the blur), the window's cameras draw into an
// off-screen scene picture, smaller with the scale, laid over the window
// before the interface, which stays at full size. After the cameras it draws the interface widgets, presents the
// frame, keeps a copy of it for screenshots and notes the frame's timings.
// It takes part in the engine's frame while it lives.
#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/engine.hpp"
#include "platform/render/depth_of_field_budget.hpp"
#include "platform/render/frame_keeper.hpp"
#include "platform/render/material_bank.hpp"
#include "platform/render/mesh_renderer_shapes.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/static_scenery.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/render/ui_layer.hpp"
#include "platform/render/widget_input.hpp"
#include "platform/render/widget_painter.hpp"

namespace velkaro {
class MeshRenderer;
}

namespace velkaro::render {

class SceneRenderer final : public EngineSystem {
public:
    SceneRenderer(Engine& engine, Window& window, Renderer& renderer, UiLayer& ui);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Opens the frame for the cameras and for the immediate-mode interface
    // of on_gui; the first camera opens it when nobody did.
    void begin_frame();
    void render_camera(Camera& camera) override;
    void end_render() override;

    // The pointer on the widgets; its held control is drawn pressed.
    WidgetInput& widget_input() { return widget_input_; }
    // Writes the picture last shown in the window as PNG; false before the
    // first frame or when the file cannot be written.
    bool save_shown_frame(const std::filesystem::path& file) const;
    // Keeping a copy of every frame costs a full read-back; plain play turns it off.
    void set_keeps_frames(bool keep) { keeps_frames_ = keep; }
    TextureLibrary& textures() { return textures_; }

private:
    void collect_items();
    void walk(GameObject& object, const glm::mat4& parent_world, std::vector<const MeshRenderer*>& statics);
    void rebuild_static_scenery_if_changed(const std::vector<const MeshRenderer*>& statics);
    View view_of(const Camera& camera);
    glm::ivec2 target_size(const std::string& name) const;
    RenderTarget* scene_picture();
    void note_frame_timing();
    // Depth of field is drawn this frame: not under reduced motion, nor once it cannot pay.
    bool blurs_by_depth() const;
    void apply_waiting_blur();
    // Where the window's cameras draw this frame: the scene picture, or null for the window itself.
    RenderTarget* window_picture() const;
    void present_scene_picture();
    static bool paints_whole_window(const Camera& camera);
    void note_target_sizes(const std::vector<LaidOutWidget>& widgets);

    Engine& engine_;
    Window& window_;
    Renderer& renderer_;
    UiLayer& ui_;
    TextureLibrary textures_;
    MaterialBank materials_;
    MeshRendererShapes shapes_;
    StaticScenery scenery_;
    WidgetPainter painter_;
    WidgetInput widget_input_;
    FrameKeeper shown_frame_;
    std::vector<DrawItem> items_;                     // the moving ones, for every camera of the frame
    std::map<std::string, glm::ivec2> target_sizes_;  // by the raw images that show them
    bool frame_open_ = false;
    bool items_ready_ = false;
    bool has_shown_frame_ = false;
    bool keeps_frames_ = true;
    std::unique_ptr<RenderTarget> scene_picture_;  // the window's 3D picture when drawn off screen
    bool draws_off_screen_ = false;                // this frame
    // The window's blur waits until the interface is laid out, so the
    // rasteriser's threads draw the 3D meanwhile instead of the blur waiting
    // for them; a later camera into the same picture takes it first.
    std::optional<DepthOfFieldSettings> waiting_blur_;
    DepthOfFieldBudget depth_of_field_budget_;
    std::string budgeted_scene_;  // the scene the budget judges
    bool blurred_this_frame_ = false;
    // Cameras into the window below this depth are painted over whole by a later one: not drawn.
    float hidden_below_depth_ = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point frame_began_{}, drawing_began_{};
};

}  // namespace velkaro::render
