// At the start, writes its turn about the vertical (local, degrees) to the log.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class my_y_rotate final : public Component {
public:
    void on_start() override;
    static void describe(Description<my_y_rotate>&) {}
};

}  // namespace velkaro
