// Prices in the garage are what their buttons' labels show. A label that
// holds no whole number is a mistake of the scene: it is logged, and no
// purchase happens.
#pragma once
#include <optional>
#include <string>

#include "platform/ui.hpp"

namespace velkaro {

class GameObject;

// The price shown by a text label, or nothing (with one log line naming `who`).
std::optional<int> price_in_label(const TextLabel* label, const std::string& who);
std::optional<int> price_in_label(const GameObject* label_object, const std::string& who);

}  // namespace velkaro
