// Stand-in for the loading panel until the front end lands: it answers the
// panel's two messages with a plain scene load, without the progress bar,
// the dots or the hold at "99%". The time scale is left as the sender set
// it (leaving play sets 1 first; the character selection leaves 0).
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class loading_text final : public Component {
public:
    void start_loading(std::string scene_name);
    // The running scene, afresh.
    void start_loading_loaded();

    static void describe(Description<loading_text>& d) {
        d.operation("start_loading", &loading_text::start_loading)
            .operation("start_loading_loaded", &loading_text::start_loading_loaded);
    }
};

}  // namespace velkaro
