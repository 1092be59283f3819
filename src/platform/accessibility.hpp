// How the player asked the game to look and move: the size of the
// interface's text, captions for what the voice says, reduced motion
// (panels appear in place, no slow motion, no depth of field) and a
// high-contrast HUD (solid dark plates, white and yellow text, thick
// outlines). The settings screen sets them; the store keeps them between runs.
#pragma once

namespace velkaro {

constexpr int smallest_text_percent = 80;
constexpr int largest_text_percent = 150;

struct Accessibility {
    int text_percent = 100;  // smallest_text_percent .. largest_text_percent
    bool captions = true;
    bool reduced_motion = false;
    bool high_contrast = false;

    float text_scale() const { return float(text_percent) / 100.f; }
};

// The settings of this run.
Accessibility& accessibility();

// Held in range: a size outside it is taken to the nearest end.
int clamp_text_percent(int percent);

}  // namespace velkaro
