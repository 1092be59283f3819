// The interface layer: Dear ImGui over the window, with the game's two type
// faces (display and text) loaded at a few sizes, each with the icon font
// merged in, and Arabic (already shaped into presentation forms) while it is
// the language on screen: the glyphs change between frames when it does. Between begin_ui_frame() and end_ui_frame()
// the engine can use ImGui directly (immediate-mode interface) and the helpers of ui_drawing.hpp. One at a time, inside
// the window's lifetime.
#pragma once
#include <memory>

#include "platform/render/ui_drawing.hpp"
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
    // The last drawn frame's.
    const UiDrawStats& stats() const { return stats_; }

    // Whether faces for Latin and Arabic were found (otherwise ImGui's own
    // font, Latin only).
    bool has_full_font() const { return full_font_; }
    // Whether the atlas holds the Arabic glyphs now.
    bool has_arabic_glyphs() const { return arabic_loaded_; }

private:
    UiLayer(Window& window, std::unique_ptr<UiRenderer> renderer, bool full_font, bool arabic)
        : window_(window), renderer_(std::move(renderer)), full_font_(full_font), arabic_loaded_(arabic) {}
    Window& window_;
    std::unique_ptr<UiRenderer> renderer_;
    bool full_font_;
    bool arabic_loaded_;
    UiDrawStats stats_;
};

// Whether an interface frame is open for drawing.
bool ui_frame_is_open();

// Loads the faces into the current ImGui context's atlas, anew (the layer
// does it when it opens; tests that only measure text call it themselves).
// False, with a log line, when the game's faces or Arabic are missing.
bool load_interface_fonts(bool with_arabic = true);

// The loaded font of that face nearest above `size` (or the largest).
ImFont* interface_font(FontFace face, float size);

}  // namespace velkaro::render
