// Opens an advertised game's store page: the Android store's on Android and
// the desktop, the iOS store's on iOS (the argument is then an app id).
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class open_adv_games final : public Component {
public:
    void open_link(std::string pkg_id);

    static void describe(Description<open_adv_games>& d) { d.operation("open_link", &open_adv_games::open_link); }
};

}  // namespace velkaro
