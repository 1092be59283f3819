// The lock display of one vehicle entry: the locked look (with its buy
// button) until the vehicle is owned, the owned look after.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class guns final : public Component {
public:
    int this_weapon_no = 1;
    Ref<GameObject> locked_obj;
    Ref<GameObject> unlocked_obj;
    std::string weapon_string;

    void on_create() override { set_player_prefs(); }
    void on_enable() override { activate_lock_unlock(); }

    // First-run entries: nothing owned but vehicle 1.
    void set_player_prefs();
    void activate_lock_unlock();

    static void describe(Description<guns>& d);
};

}  // namespace velkaro
