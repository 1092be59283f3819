// The real-time blinker: its objects are off for 1.5 s, then on for 1.5 s,
// over and over, whatever the time scale ("new level unlocked", coin texts).
// Each showing runs the objects' enable handlers, so a pop or a fade on them
// plays again.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class recursive_call final : public Component {
public:
    std::vector<Ref<GameObject>> Object;

    void on_start() override;

    static void describe(Description<recursive_call>& d);

private:
    Sequence blink();
    void set_all_active(bool active);
};

}  // namespace velkaro
