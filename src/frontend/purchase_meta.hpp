// The pack on one item button of the store: how many items it holds and
// what it costs. Its price label shows the price once the button starts.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class purchase_meta final : public Component {
public:
    int number_of_items = 0;
    int price = 0;              // in coins
    Ref<TextLabel> text_label;  // may be empty

    void on_start() override;

    static void describe(Description<purchase_meta>& d);
};

}  // namespace velkaro
