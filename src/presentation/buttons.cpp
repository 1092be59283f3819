/*
 * Gives a list of objects one material when the button beside this component is clicked.
 */
#include "presentation/buttons.hpp"

#include "platform/game_object.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/ui.hpp"

namespace velkaro {

VELKARO_COMPONENT(Buttons);

void Buttons::on_start() {
    if (Button* button = object().get_component<Button>()) {
        // The listener keeps a handle instead of `this`, so a click after the component is gone
        // does nothing.
        Ref<Buttons> self(this);
        button->add_listener([self] {
            if (Buttons* b = self.get()) b->paint();
        });
    }
}

void Buttons::paint() {
    for (Ref<GameObject>& o : PaintObject)
        if (o)
            if (MeshRenderer* mr = o->get_component<MeshRenderer>()) mr->material = Mat;
}

}  // namespace velkaro
