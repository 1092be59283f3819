// The boot scene's preloading bar: a timer, not a progress display. Shown, it
// fills over the stored "fake_loading_time_factor" seconds of game time and
// then releases the main menu that the boot controller is loading.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class preloadingscene;

class fake_loading final : public Component {
public:
    float timeToLoad = 5.f;   // seconds elapsed; 0 from each showing
    Ref<Image> buttonToLoad;  // the bar
    bool canRun = true;
    float originalTime = 0.f;  // the bar's duration
    Ref<preloadingscene> preloadingscene_script;

    void on_enable() override;
    void on_update() override;

    static void describe(Description<fake_loading>& d);
};

}  // namespace velkaro
