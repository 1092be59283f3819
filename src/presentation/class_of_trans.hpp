// A list of places kept for other objects to read.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class class_of_trans final : public Component {
public:
    std::vector<Ref<GameObject>> trasn;
    static void describe(Description<class_of_trans>& d) { d.field("trasn", &class_of_trans::trasn); }
};

}  // namespace velkaro
