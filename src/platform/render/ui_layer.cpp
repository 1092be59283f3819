#include "platform/render/ui_layer.hpp"

#include <optional>
#include <string>
#include <vector>

#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/render/font_files.hpp"
#include "platform/render/ui_renderer.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

bool frame_open = false;

constexpr float font_sizes[] = {16.f, 24.f, 36.f, 54.f, 96.f};
constexpr float large_text = 36.f;

// Latin with its supplements, punctuation and the euro sign.
const ImWchar latin_ranges[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0};
// Arabic with both blocks of presentation forms (the shaper's output).
const ImWchar arabic_ranges[] = {0x0600, 0x06FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};
// The icons the game's buttons and counters use, from the icon font's
// private-use block (docs/look.md names them): a few dozen, not its
// thousands, so that the atlas stays small at every size.
const ImWchar icon_ranges[] = {
    0xE034, 0xE034, 0xE037, 0xE037, 0xE042, 0xE042, 0xE044, 0xE044, 0xE04F, 0xE04F, 0xE050, 0xE050, 0xE145,
    0xE145, 0xE153, 0xE153, 0xE1B3, 0xE1B3, 0xE1C1, 0xE1C1, 0xE263, 0xE263, 0xE30F, 0xE30F, 0xE312, 0xE312,
    0xE313, 0xE313, 0xE316, 0xE316, 0xE338, 0xE338, 0xE405, 0xE405, 0xE425, 0xE425, 0xE440, 0xE440, 0xE531,
    0xE531, 0xE548, 0xE548, 0xE559, 0xE559, 0xE5C3, 0xE5C3, 0xE5C4, 0xE5C4, 0xE5C8, 0xE5C8, 0xE5CA, 0xE5CA,
    0xE5CB, 0xE5CB, 0xE5CC, 0xE5CC, 0xE5CD, 0xE5CD, 0xE5D5, 0xE5D5, 0xE80D, 0xE80D, 0xE80E, 0xE80E, 0xE836,
    0xE836, 0xE838, 0xE838, 0xE879, 0xE879, 0xE88A, 0xE88A, 0xE894, 0xE894, 0xE897, 0xE897, 0xE898, 0xE898,
    0xE8B8, 0xE8B8, 0xE8CC, 0xE8CC, 0xE8D0, 0xE8D0, 0xE8DC, 0xE8DC, 0xE913, 0xE913, 0xE9E4, 0xE9E4, 0xEA0B,
    0xEA0B, 0xEA17, 0xEA17, 0xEA23, 0xEA23, 0xEA28, 0xEA28, 0xEA2D, 0xEA2D, 0xEF4A, 0xEF4A, 0,
};
// The built-in fallback has no Arabic and no icons.
const ImWchar fallback_ranges[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0x0600,
                                   0x06FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};

// Each face is the first of its files that is installed.
const char* const text_files[] = {"Lato-Bold.ttf", "OpenSans-Bold.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
const char* const display_files[] = {"BebasNeue-Bold.otf", "BebasNeue-Regular.otf", "LeagueSpartan-Bold.otf",
                                     "Lato-Black.ttf",     "DejaVuSans-Bold.ttf",   "DejaVuSans.ttf"};
const char* const arabic_files[] = {"NotoSansArabic-Bold.ttf", "NotoSansArabic-Regular.ttf", "DejaVuSans.ttf"};
const char* const icon_files[] = {"MaterialIcons-Regular.ttf"};

template <std::size_t N>
std::optional<std::string> first_installed(const char* const (&files)[N]) {
    for (const char* name : files)
        if (auto file = find_font_file(name)) return file->string();
    return std::nullopt;
}

std::vector<ImFont*> face_fonts[2];

// One face at every size, with the Arabic (when given) and icon faces merged into it.
bool add_face(ImFontAtlas& atlas, FontFace face, const std::string& main, const std::optional<std::string>& arabic,
              const std::optional<std::string>& icons) {
    for (float size : font_sizes) {
        // Glyphs drawn at three times their width place better between
        // pixels; past small sizes nobody sees it, and they cost three times
        // the atlas and the time to draw it.
        ImFontConfig config;
        config.OversampleH = size < large_text ? 3 : 1;
        ImFont* font = atlas.AddFontFromFileTTF(main.c_str(), size, &config, latin_ranges);
        if (!font) return false;
        ImFontConfig merge;
        merge.OversampleH = config.OversampleH;
        merge.MergeMode = true;
        // Arabic letters sit small in their em beside Latin capitals: drawn larger, a little higher.
        merge.GlyphOffset.y = -size * 0.1f;
        if (arabic && !atlas.AddFontFromFileTTF(arabic->c_str(), size * 1.4f, &merge, arabic_ranges)) return false;
        merge.GlyphOffset.y = size * 0.12f;  // icons sit on the text's middle, not its top
        if (icons && !atlas.AddFontFromFileTTF(icons->c_str(), size * 0.95f, &merge, icon_ranges)) return false;
        face_fonts[static_cast<int>(face)].push_back(font);
    }
    return true;
}

bool load_fonts(ImFontAtlas& atlas, bool with_arabic) {
    for (auto& fonts : face_fonts) fonts.clear();
    atlas.Clear();
    const auto text = first_installed(text_files);
    const auto display = first_installed(display_files);
    const auto arabic = first_installed(arabic_files);
    const auto icons = first_installed(icon_files);
    if (!icons) log_line("ui: the icon font (MaterialIcons-Regular.ttf) is not installed; buttons show no icons");
    const auto merged_arabic = with_arabic ? arabic : std::nullopt;
    if (text && display && add_face(atlas, FontFace::text, *text, merged_arabic, icons) &&
        add_face(atlas, FontFace::display, *display, merged_arabic, icons))
        return arabic.has_value();
    log_line("ui: the game's type faces are not in the font folders; using the built-in font (no Arabic)");
    for (auto& fonts : face_fonts) fonts.clear();
    atlas.Clear();
    ImFontConfig config;
    config.GlyphRanges = fallback_ranges;
    atlas.AddFontDefault(&config);
    return false;
}

}  // namespace

bool ui_frame_is_open() { return frame_open; }

bool load_interface_fonts(bool with_arabic) { return load_fonts(*ImGui::GetIO().Fonts, with_arabic); }

ImFont* interface_font(FontFace face, float size) {
    const auto& fonts = face_fonts[static_cast<int>(face)];
    if (fonts.empty()) return ImGui::GetIO().Fonts->Fonts.empty() ? nullptr : ImGui::GetIO().Fonts->Fonts[0];
    // The smallest loaded size at least this big (scaled down looks best), or the largest.
    for (ImFont* font : fonts)
        if (font->FontSize >= size) return font;
    return fonts.back();
}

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
    const bool arabic = interface_arabic();
    const bool full_font = load_interface_fonts(arabic);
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
    return std::unique_ptr<UiLayer>(new UiLayer(window, std::move(renderer), full_font, arabic));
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
    if (interface_arabic() != arabic_loaded_) {
        // Between frames, the only time ImGui lets its atlas change.
        arabic_loaded_ = interface_arabic();
        load_interface_fonts(arabic_loaded_);
        renderer_->reload_font_texture();
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frame_open = true;
}

void UiLayer::end_ui_frame() {
    if (!frame_open) return;
    frame_open = false;
    ImGui::Render();
    stats_ = renderer_->render(*ImGui::GetDrawData(), window_.drawable_size());
}

}  // namespace velkaro::render
