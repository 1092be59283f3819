// Drawing from `on_gui`: pictures and labels placed in window pixels from the
// top-left corner, drawn over the interface widgets in the frame they are
// asked for. Headless runs keep the requests of the frame, so tests can see
// what would have been drawn.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/math.hpp"

namespace velkaro::gui {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};

struct DrawRequest {
    Rect rect;
    std::shared_ptr<const Picture> picture;  // a picture, or else
    std::string text;                        // a label
    int font_size = 24;
    Color color{1, 1, 1, 1};
};

void draw_picture(const Rect& rect, std::shared_ptr<const Picture> picture);
void draw_label(const Rect& rect, const std::string& text, int font_size = 24, Color color = {1, 1, 1, 1});

// The requests of the current frame, in order.
const std::vector<DrawRequest>& requests();
// Called by the engine as a frame's on_gui calls begin.
void begin_frame();

}  // namespace velkaro::gui
