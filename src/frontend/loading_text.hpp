// The loading panel of the menu and gameplay scenes: it loads the next scene
// in the background while a bar, a marker and a percentage follow the
// progress, animates the dots, and holds a ready scene for 15 frames at "99%"
// before letting it take over. It counts frames, not seconds, so it also runs
// while the time scale is 0. The sender shows the panel before the message.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class BackgroundLoad;

class loading_text final : public Component {
public:
    Ref<TextLabel> loading_string;      // the dots
    std::vector<Ref<GameObject>> objs;  // hidden whenever the panel is shown
    Ref<TextLabel> percentage_loaded;
    Ref<Image> loading_bar;  // filled 0..1
    Ref<Image> loading_bar_bg;
    Ref<GameObject> bullet;  // rides along the bar, in the panel's own coordinates
    int changer = 0;         // dot phase
    int looper = 0;          // frames of the current dot phase
    bool loaded = false;     // released: the dots stop
    int counter = 0;         // frames held at "99%"; kept across loads of one panel

    void on_start() override;
    void on_enable() override;
    void on_update() override;

    void start_loading(std::string scene_name);
    // The running scene, afresh.
    void start_loading_loaded();

    // One frame of the load display for platform progress `p`, which stops at
    // exactly 0.9 once the scene waits for activation. True when it released
    // the scene.
    bool show_progress(float p);

    static void describe(Description<loading_text>& d);

private:
    Sequence load_sequence(std::string scene_name);
    void place_bullet(float x);
    // How far the marker runs, in the canvas's reference pixels: the width of
    // the bar's background (the screen's width where there is none), so the
    // marker stays on the bar whatever the window's size.
    int screen_width() const;

    std::shared_ptr<BackgroundLoad> load_;
};

}  // namespace velkaro
