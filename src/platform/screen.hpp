// The screen the game draws on: its size, orientation, sleep setting and the
// frame rate the loop aims for.
#pragma once

namespace velkaro {

struct Screen {
    enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };
    static constexpr int NeverSleep = -1;

    int width = 1280;
    int height = 720;
    Orientation orientation = Orientation::LandscapeLeft;
    int sleep_timeout = 0;
    int target_frame_rate = 60;
};

}  // namespace velkaro
