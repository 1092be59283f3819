// The settings' choice of when the on-screen driving controls show
// (automatic, always, never: TouchVisibility), with a mark on the one in
// use. The choice is stored for the touch controls of the next scene.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class TouchControlsSetting final : public Component {
public:
    // One mark per choice, by number; only the one in use shows.
    std::vector<Ref<GameObject>> marks;

    // 0 automatic, 1 always, 2 never; other numbers change nothing.
    void choose(int visibility);

    void on_enable() override;

    static void describe(Description<TouchControlsSetting>& d) {
        d.field("marks", &TouchControlsSetting::marks);
        d.operation("choose", &TouchControlsSetting::choose);
    }

private:
    void mark(int visibility);
};

}  // namespace velkaro
