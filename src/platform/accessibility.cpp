/*
 * Gives every caller the same settings object, built on first use, and limits text sizes.
 */
#include "platform/accessibility.hpp"

#include <algorithm>

namespace velkaro {

Accessibility& accessibility() {
    static Accessibility settings;
    return settings;
}

int clamp_text_percent(int percent) { return std::clamp(percent, smallest_text_percent, largest_text_percent); }

}  // namespace velkaro
