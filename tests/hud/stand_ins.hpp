// Components of subsystems that are not in the build yet, under the names
// the interface looks for. Where the real component is already in the
// build, no stand-in is made and `add_stand_in` gives null.
#pragma once
#include <typeinfo>
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

// The share action ("Share").
class ShareStandIn final : public Component {
public:
    int shares = 0;
    void share_game() { ++shares; }
    static void describe(Description<ShareStandIn>& d) { d.operation("share_game", &ShareStandIn::share_game); }
};

// The rate / more-games button ("rate_us_check").
class RateButtonStandIn final : public Component {
public:
    int refreshes = 0;
    void Do_Rate_Us_Things() { ++refreshes; }
    static void describe(Description<RateButtonStandIn>& d) {
        d.operation("Do_Rate_Us_Things", &RateButtonStandIn::Do_Rate_Us_Things);
    }
};

template <class T>
T* add_stand_in(GameObject& object, const char* type_name) {
    if (!TypeRegistry::instance().find(type_name)) register_component<T>(type_name);
    const TypeInfo* type = TypeRegistry::instance().find(type_name);
    if (type->cpp_type != typeid(T)) return nullptr;
    return static_cast<T*>(object.add_component(*type));
}

}  // namespace velkaro::test
