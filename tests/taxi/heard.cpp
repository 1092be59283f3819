#include "heard.hpp"

#include <memory>

namespace velkaro::test {

VELKARO_COMPONENT(Heard)
VELKARO_COMPONENT(FogProbe)
VELKARO_COMPONENT(FigureMoves)

void FigureMoves::on_create() {
    auto moves = std::make_shared<AnimatorController>();
    moves->name = "passenger";
    moves->clips["stand"] = AnimationClip{"stand", 1.f, true, {}};
    moves->clips["walk"] = AnimationClip{"walk", 1.f, true, {}};
    moves->states.push_back(AnimatorState{"standing", "stand", {{"walk", "walking"}}, ""});
    moves->states.push_back(AnimatorState{"walking", "walk", {}, ""});
    auto* animator = object().get_component<Animator>();
    animator->controller = moves;
    animator->play("standing");
}

}  // namespace velkaro::test
