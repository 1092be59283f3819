/*
 * Reads a whole, non-negative price out of a label's text; a label that is absent or reads
 * otherwise is logged under the caller's name and gives an empty result, never a price of 0.
 */
#include "frontend/price_label.hpp"

#include <charconv>

#include "platform/game_object.hpp"
#include "platform/log.hpp"

namespace velkaro {

std::optional<int> price_in_label(const TextLabel* label, const std::string& who) {
    if (!label) {
        log_line(who + ": no price label");
        return std::nullopt;
    }
    const std::string& text = label->text;
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    int price = 0;
    if (begin != std::string::npos) {
        const char* first = text.data() + begin;
        const char* last = text.data() + end + 1;
        // from_chars stops at the first character that is not part of the number, so the whole
        // text must be used up: " 250 " gives 250, but "1,500" stops at the comma and is refused.
        // A number too large for int sets error.
        const auto [stop, error] = std::from_chars(first, last, price);
        if (error == std::errc() && stop == last && price >= 0) return price;
    }
    log_line(who + ": the price label reads \"" + text + "\", not a price");
    return std::nullopt;
}

std::optional<int> price_in_label(const GameObject* label_object, const std::string& who) {
    return price_in_label(label_object ? label_object->get_component<TextLabel>() : nullptr, who);
}

}  // namespace velkaro
