/*
 * Writes the price on the label once, at the start; purchases read the fields themselves, so a
 * price changed later is charged but not shown.
 */
#include "frontend/purchase_meta.hpp"

#include <string>

#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(purchase_meta);

void purchase_meta::describe(Description<purchase_meta>& d) {
    using P = purchase_meta;
    d.field("number_of_items", &P::number_of_items).field("price", &P::price).field("text_label", &P::text_label);
}

void purchase_meta::on_start() {
    if (TextLabel* label = text_label.get()) label->text = std::to_string(price);
}

}  // namespace velkaro
