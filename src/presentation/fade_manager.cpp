/*
 * Fades a full-screen overlay by changing its image's alpha. The public calls set flags and a
 * speed, and `on_update` does the fading, one step per frame for as long as a flag is set. Only
 * `Fade_In_Out` also touches the overlay itself, making it dark at once before the clearing
 * starts.
 */
#include "presentation/fade_manager.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace velkaro {

VELKARO_COMPONENT(FadeManager);

namespace {
constexpr float kDarkenSpeed = 2.f;
constexpr float kClearSpeed = 0.25f;
constexpr float kInstantDarkSpeed = 0.15f;  // overwritten by the first clearing frame
}  // namespace

void FadeManager::describe(Description<FadeManager>& d) {
    using F = FadeManager;
    d.field("fadeImage", &F::fadeImage)
        .field("speed", &F::speed)
        .field("is_changed", &F::is_changed)
        .field("is_fade_out", &F::is_fade_out)
        .field("is_fade_in", &F::is_fade_in)
        .field("color", &F::color);
    d.operation("FadeIn", &F::FadeIn).operation("FadeOut", &F::FadeOut).operation("Fade_In_Out", &F::Fade_In_Out);
}

void FadeManager::on_start() {
    // Gives `Fade_In_Out` the overlay's own red, green and blue to write back, even if no fade has
    // run yet.
    if (Image* overlay = fadeImage.get()) color = overlay->color;
}

void FadeManager::on_update() {
    Image* overlay = fadeImage.get();
    if (!overlay) return;
    if (is_fade_in) darken_step(*overlay);
    if (is_fade_out) clear_step(*overlay);
}

void FadeManager::darken_step(Image& overlay) {
    // Starts from the overlay's present alpha, so a fade begun halfway is shorter: from 0.5 at
    // speed 2 it takes 0.25 s.
    color = overlay.color;
    const float alpha = std::min(1.f, color.a + speed * delta_time());
    if (alpha >= 1.f) {
        color.a = 1.f;
        is_fade_out = false;  // is_fade_in stays: held dark
    } else {
        color.a = alpha;
    }
    overlay.color = color;
}

void FadeManager::clear_step(Image& overlay) {
    // Replaces whatever speed the starting call set, so `FadeOut` clears at 0.25 although it sets
    // 2.
    speed = kClearSpeed;
    color = overlay.color;
    const float alpha = std::max(0.f, color.a - kClearSpeed * delta_time());
    if (alpha > 0.f) {
        color.a = alpha;
        overlay.color = color;
        return;
    }
    color.a = 0.f;
    overlay.color = color;
    // After an instant-dark reveal the clearing flag drops and the steps end. After a plain
    // `FadeOut` it stays set, so alpha 0 is written again each frame until another call changes
    // the flags.
    if (is_changed) {
        is_changed = false;
        is_fade_out = false;
    } else {
        is_fade_in = false;
    }
}

void FadeManager::FadeIn() {
    speed = kDarkenSpeed;
    is_fade_out = false;
    is_fade_in = true;
}

void FadeManager::FadeOut() {
    speed = kDarkenSpeed;
    is_fade_out = true;
    is_fade_in = false;
}

void FadeManager::Fade_In_Out() {
    speed = kInstantDarkSpeed;
    is_changed = true;
    color.a = 1.f;
    // Written here rather than left to the next update, so the overlay is dark as soon as the call
    // returns.
    if (Image* overlay = fadeImage.get()) overlay->color = color;
    is_fade_out = true;
    is_fade_in = false;
}

}  // namespace velkaro
