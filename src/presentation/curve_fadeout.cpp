/*
 * Fades alpha towards a target while red, green and blue stay put. The base class calls `show` for
 * a showing, then each update blends and moves t on. Every blend starts from the alpha already
 * reached, so the weights compound from frame to frame. The two components differ in pace, in
 * targets and in what they do once t reaches 1.
 */
#include "presentation/curve_fadeout.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(curve_fadeout);
VELKARO_COMPONENT(curve_fadeout_image);

namespace {
// At a time scale of 0.1 or less the paused step adds 0.03 a frame, so by itself it takes t from 0
// to 1 in about 34 frames.
constexpr CurveMotion::Pace kFadePace{0.1f, 0.03f, false};
constexpr CurveMotion::Pace kImageFadePace{0.9f, 0.03f, false};  // slow motion counts as paused
// Later showings of the raw-image fade aim at 255 on the 0..1 scale: opaque
// almost at once. The alpha itself never goes past 1.
constexpr float kLaterShowingTarget = 255.f;

Color with_alpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}
// The cap matters for the target of 255: from alpha 0 a weight of 0.01 gives 2.55, which is stored
// as 1.
float blended_alpha(float value, float target, float w) { return std::min(1.f, value * (1.f - w) + target * w); }
}  // namespace

void curve_fadeout::describe(Description<curve_fadeout>& d) {
    using C = curve_fadeout;
    d.inherit<CurveMotion>();
    d.field("this_image", &C::this_image)
        .field("initial_color", &C::initial_color)
        .field("target_color", &C::target_color);
}

void curve_fadeout::on_start() {
    // Must come before the base start, which calls `show(true)` at once; without the image that
    // first showing would do nothing.
    this_image = object().get_component<RawImage>();
    CurveMotion::on_start();
}

void curve_fadeout::show(bool first) {
    RawImage* image = this_image.get();
    if (!image) return;
    initial_color = with_alpha(image->color, first ? 0.5f : 0.f);
    target_color = with_alpha(image->color, first ? 1.f : kLaterShowingTarget);
    image->color = initial_color;
}

void curve_fadeout::blend(float w) {
    if (RawImage* image = this_image.get()) image->color.a = blended_alpha(image->color.a, target_color.a, w);
}

void curve_fadeout::on_update() {
    if (done()) return;
    blend_step(kFadePace);
    advance(speed * delta_time());
}

void curve_fadeout_image::describe(Description<curve_fadeout_image>& d) {
    using C = curve_fadeout_image;
    d.inherit<CurveMotion>();
    d.field("this_image", &C::this_image)
        .field("initial_color", &C::initial_color)
        .field("target_color", &C::target_color)
        .field("initial_offset", &C::initial_offset)
        .field("final_offset", &C::final_offset)
        .field("should_disable", &C::should_disable)
        .field("next_obj", &C::next_obj)
        .field("once", &C::once);
}

void curve_fadeout_image::on_start() {
    this_image = object().get_component<Image>();
    dim_ = object().get_component<ModalPanel>();
    CurveMotion::on_start();
}

Color* curve_fadeout_image::faded_color() {
    if (Image* image = this_image.get()) return &image->color;
    if (ModalPanel* modal = dim_.get()) return &modal->dim;
    return nullptr;
}

void curve_fadeout_image::show(bool first) {
    // The first showing leaves the follow-ups as they are; later ones hide them until the fade
    // ends again.
    if (!first) set_all_active(next_obj, false);
    once = false;
    Color* color = faded_color();
    // With nothing to fade, t still runs and the end is still handled, as `once` is already
    // cleared.
    if (!color) return;
    initial_color = with_alpha(*color, initial_offset);
    target_color = with_alpha(*color, final_offset);
    *color = initial_color;
}

void curve_fadeout_image::blend(float w) {
    if (Color* color = faded_color()) color->a = blended_alpha(color->a, target_color.a, w);
}

void curve_fadeout_image::on_update() {
    // The end is handled in the update after t reached 1, and `once` limits it to one run per
    // showing.
    if (done()) {
        if (once) return;
        once = true;
        if (should_disable) object().set_active(false);
        set_all_active(next_obj, true);
        return;
    }
    blend_step(kImageFadePace);
    advance(speed * delta_time());
}

}  // namespace velkaro
