#include "platform/render/ui_layer.hpp"

#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/log.hpp"
#include "platform/render/font_files.hpp"
#include "platform/render/ui_renderer.hpp"

namespace velkaro::render {
namespace {

bool frame_open = false;

constexpr float font_sizes[] = {16.f, 24.f, 36.f, 54.f, 96.f};

// Latin with its supplements, punctuation and the euro sign, and Arabic
// with both blocks of presentation forms (the shaper's output).
const ImWchar glyph_ranges[] = {
    0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC,
    0x0600, 0x06FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0,
};

bool load_fonts(ImFontAtlas& atlas) {
    const auto file = find_font_file("DejaVuSans.ttf");
    if (!file) {
        log_line("ui: DejaVuSans.ttf is not in the font folders; using the built-in font (no Arabic)");
        atlas.AddFontDefault();
        return false;
    }
    for (float size : font_sizes)
        if (!atlas.AddFontFromFileTTF(file->string().c_str(), size, nullptr, glyph_ranges)) {
            log_line("ui: cannot read " + file->string() + "; using the built-in font (no Arabic)");
            atlas.Clear();
            atlas.AddFontDefault();
            return false;
        }
    return true;
}

}  // namespace

bool ui_frame_is_open() { return frame_open; }

std::unique_ptr<UiLayer> UiLayer::create(Window& window) {
    if (ImGui::GetCurrentContext()) {
        log_line("ui: an interface layer is already open");
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the interface keeps no files of its own
    io.LogFilename = nullptr;
    const bool full_font = load_fonts(*io.Fonts);
    if (!ImGui_ImplSDL2_InitForOpenGL(window.sdl_window(), window.gl_context())) {
        log_line("ui: ImGui cannot use this window");
        ImGui::DestroyContext();
        return nullptr;
    }
    auto renderer = UiRenderer::create();
    if (!renderer) {
        log_line("ui: the interface cannot draw with this OpenGL");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return nullptr;
    }
    io.BackendRendererName = "velkaro";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    return std::unique_ptr<UiLayer>(new UiLayer(window, std::move(renderer), full_font));
}

UiLayer::~UiLayer() {
    if (frame_open) ImGui::EndFrame();
    frame_open = false;
    renderer_.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void UiLayer::begin_ui_frame() {
    if (frame_open) ImGui::EndFrame();  // a frame that was never drawn
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frame_open = true;
}

void UiLayer::end_ui_frame() {
    if (!frame_open) return;
    frame_open = false;
    ImGui::Render();
    renderer_->render(*ImGui::GetDrawData(), window_.drawable_size());
}

}  // namespace velkaro::render
