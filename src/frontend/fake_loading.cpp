/*
 * Runs a timed bar and then calls now_start on the boot controller. on_enable restarts the clock
 * and reads the duration, and on_update advances both clock and bar while canRun holds. Clearing
 * canRun ends the run until the next enable.
 */
#include "frontend/fake_loading.hpp"

#include <algorithm>

#include "frontend/preloadingscene.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(fake_loading);

void fake_loading::describe(Description<fake_loading>& d) {
    using F = fake_loading;
    d.field("timeToLoad", &F::timeToLoad)
        .field("buttonToLoad", &F::buttonToLoad)
        .field("canRun", &F::canRun)
        .field("originalTime", &F::originalTime)
        .field("preloadingscene_script", &F::preloadingscene_script);
}

void fake_loading::on_enable() {
    if (Image* bar = buttonToLoad.get()) {
        bar->fill_method = FillMethod::Horizontal;
        bar->fill_amount = 0.f;
    }
    canRun = true;
    originalTime = prefs().get_float(pref_keys::fake_loading_time_factor);
    timeToLoad = 0.f;
}

void fake_loading::on_update() {
    if (!canRun) return;
    // With a duration of 4, one elapsed second fills the bar to 0.25. At exactly 4 it is full, but
    // the release waits until the time exceeds the duration.
    timeToLoad += engine().time().delta;
    // A duration of 0 or less: full at once.
    if (Image* bar = buttonToLoad.get())
        bar->fill_amount = originalTime > 0.f ? std::clamp(timeToLoad / originalTime, 0.f, 1.f) : 1.f;
    if (timeToLoad > originalTime) {
        // Cleared even when no boot controller is set, so now_start is called at most once per
        // showing.
        canRun = false;
        if (preloadingscene* boot = preloadingscene_script.get()) boot->now_start();
    }
}

}  // namespace velkaro
