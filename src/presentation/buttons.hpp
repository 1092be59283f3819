// A paint button: a click gives every object of `PaintObject` the material
// `Mat` (a colour swatch in a paint shop).
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Buttons final : public Component {
public:
    std::shared_ptr<Material> Mat;
    std::vector<Ref<GameObject>> PaintObject;

    void on_start() override;
    void paint();

    static void describe(Description<Buttons>& d) {
        d.field("Mat", &Buttons::Mat).field("PaintObject", &Buttons::PaintObject);
        d.operation("paint", &Buttons::paint);
    }
};

}  // namespace velkaro
