// The interface layer: Dear ImGui over the window, with DejaVu Sans loaded
// for Latin and Arabic (already shaped into presentation forms) at a few
// sizes. Between begin_ui_frame() and end_ui_frame() the engine can use
// ImGui directly (immediate-mode interface) and the helpers of ui_drawing.hpp.
// One at a time, inside the window's lifetime.
#pragma once
#include <memory>

#include "platform/render/ui_renderer.hpp"
#include "platform/render/window.hpp"

namespace velkaro::render {

class UiLayer {
public:
    // Null, with one log line, when ImGui cannot start on this window.
    static std::unique_ptr<UiLayer> create(Window& window);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    void begin_ui_frame();
    // Draws the interface over whatever the views drew, into the window.
    void end_ui_frame();

    // Whether DejaVu Sans was found (otherwise ImGui's own font, Latin only).
    bool has_full_font() const { return full_font_; }

private:
    UiLayer(Window& window, std::unique_ptr<UiRenderer> renderer, bool full_font)
        : window_(window), renderer_(std::move(renderer)), full_font_(full_font) {}
    Window& window_;
    std::unique_ptr<UiRenderer> renderer_;
    bool full_font_;
};

// Whether an interface frame is open for drawing.
bool ui_frame_is_open();

}  // namespace velkaro::render
