// Makes the engine's scenes visible. For each camera the engine renders it
// draws the scene's mesh renderers with the sun, ambient light, fog and sky
// that the render settings hold at that moment (so a camera's pre-render
// hook can change them for itself), into the window or into the camera's
// named target texture; static mesh renderers are drawn from one merged
// batch. After the cameras it draws the interface widgets, presents the
// frame and keeps a copy of it for screenshots. It takes part in the
// engine's frame while it lives.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/engine.hpp"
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
    std::vector<DrawItem> items_;  // the moving ones, for every camera of the frame
    std::map<std::string, glm::ivec2> target_sizes_;  // by the raw images that show them
    bool frame_open_ = false;
    bool items_ready_ = false;
    bool has_shown_frame_ = false;
    bool keeps_frames_ = true;
};

}  // namespace velkaro::render
