// One call that cross-fades the object's clip animation to the clip named
// `anim_name` (wired to a button or an animation event).
#pragma once
#include <string>

#include "platform/animator.hpp"
#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class fade final : public Component {
public:
    Ref<Animation> anim;  // the object's own, taken at the start
    std::string anim_name;

    void on_start() override { anim = object().get_component<Animation>(); }
    void fade_in() {
        if (Animation* a = anim.get()) a->cross_fade(anim_name);
    }

    static void describe(Description<fade>& d) {
        d.field("anim_name", &fade::anim_name);
        d.operation("fade_in", &fade::fade_in);
    }
};

}  // namespace velkaro
