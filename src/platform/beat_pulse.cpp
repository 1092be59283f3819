#include "platform/beat_pulse.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace velkaro {
namespace {

// Every colour of the widget and its children that the fade reaches, in a fixed order.
void colours_of(GameObject& object, std::vector<Color*>& out) {
    if (auto* label = object.get_component<TextLabel>()) out.push_back(&label->color);
    if (auto* image = object.get_component<Image>()) out.push_back(&image->color);
    for (const auto& child : object.children()) colours_of(*child, out);
}

// Lands with a small overshoot below its size, then back.
float settle_curve(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * (1.f + 2.2f * t);
}

}  // namespace

void BeatPulse::on_enable() {
    age_ = 0.f;
    std::vector<Color*> colours;
    colours_of(object(), colours);
    if (own_alphas_.size() != colours.size()) {
        own_alphas_.clear();
        for (const Color* c : colours) own_alphas_.push_back(c->a);
    }
    apply(start_scale, delay > 0.f ? 0.f : 1.f);
}

void BeatPulse::on_update() {
    age_ += delta_time();
    if (age_ < delay) return;
    const float age = age_ - delay;
    float scale = 1.f;
    if (settle > 0.f && age < settle) scale = start_scale + (1.f - start_scale) * settle_curve(age / settle);
    float alpha = 1.f;
    const float fading = age - settle - hold;
    if (fading > 0.f) alpha = fade > 0.f ? std::max(end_alpha, 1.f - fading / fade * (1.f - end_alpha)) : end_alpha;
    apply(scale, alpha);
}

void BeatPulse::apply(float scale, float alpha) {
    // At a start scale of 1 the size is left to whatever else moves the widget.
    if (start_scale != 1.f) object().set_local_scale(Vec3(scale, scale, 1.f));
    std::vector<Color*> colours;
    colours_of(object(), colours);
    for (std::size_t i = 0; i < colours.size() && i < own_alphas_.size(); ++i) colours[i]->a = own_alphas_[i] * alpha;
}

VELKARO_COMPONENT(BeatPulse);

}  // namespace velkaro
