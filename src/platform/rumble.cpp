/*
 * Keeps the strongest shake asked for until take_rumble() collects it, so many requests come out
 * as one.
 */
#include "platform/rumble.hpp"

#include <algorithm>

namespace velkaro {
namespace {

std::optional<Rumble>& pending() {
    static std::optional<Rumble> asked;
    return asked;
}

}  // namespace

void request_rumble(float strength, float seconds) {
    const Rumble r{std::clamp(strength, 0.f, 1.f), std::max(seconds, 0.f)};
    if (r.strength <= 0.f || r.seconds <= 0.f) return;
    auto& asked = pending();
    // On equal strength the earlier request stays, even if the later one lasts longer.
    if (!asked || r.strength > asked->strength) asked = r;
}

std::optional<Rumble> take_rumble() {
    auto asked = pending();
    pending().reset();
    return asked;
}

}  // namespace velkaro
