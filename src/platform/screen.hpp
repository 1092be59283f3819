// The screen the game draws on: its size, orientation, sleep setting, the
// frame rate the loop aims for, the share of its size the 3D scene is drawn
// at, and how long the last frames took.
#pragma once

namespace velkaro {

// Milliseconds of one frame: the game's own work, and the drawing up to the
// picture being shown (the graphics card's share; on the software
// rasteriser that is the processor's drawing time).
struct FrameTiming {
    double cpuFrameTime = 0.0;
    double gpuFrameTime = 0.0;
};

struct Screen {
    enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };
    static constexpr int NeverSleep = -1;

    int width = 1280;
    int height = 720;
    Orientation orientation = Orientation::LandscapeLeft;
    int sleep_timeout = 0;
    int target_frame_rate = 60;
    // The 3D scene is drawn at this share of the width and height and scaled
    // up to the window; the interface stays sharp. 1 by 1 draws it directly.
    float render_width_scale = 1.f;
    float render_height_scale = 1.f;
    // The last two frames, newest first; the window fills them.
    FrameTiming frame_timings[2];
};

}  // namespace velkaro
