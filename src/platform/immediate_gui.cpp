/*
 * Collects a frame's draw calls in one static list, which begin_frame empties and requests hands
 * out for reading.
 */
#include "platform/immediate_gui.hpp"

namespace velkaro::gui {
namespace {

std::vector<DrawRequest>& pending() {
    static std::vector<DrawRequest> list;
    return list;
}

}  // namespace

void draw_picture(const Rect& rect, std::shared_ptr<const Picture> picture) {
    if (!picture) return;
    DrawRequest r;
    r.rect = rect;
    r.picture = std::move(picture);
    pending().push_back(std::move(r));
}

void draw_label(const Rect& rect, const std::string& text, int font_size, Color color) {
    DrawRequest r;
    r.rect = rect;
    r.text = text;
    r.font_size = font_size;
    r.color = color;
    pending().push_back(std::move(r));
}

// Returns the live list, not a copy, so a later draw call or begin_frame changes what the caller
// sees.
const std::vector<DrawRequest>& requests() { return pending(); }

void begin_frame() { pending().clear(); }

}  // namespace velkaro::gui
