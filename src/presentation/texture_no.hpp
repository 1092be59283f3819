// Passes a texture number on to another object as "change_tex" (wired to
// buttons; nothing in the game answers it yet).
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class texture_no final : public Component {
public:
    Ref<GameObject> obj;

    void texture_is(int no);

    static void describe(Description<texture_no>& d) {
        d.field("obj", &texture_no::obj);
        d.operation("texture_is", &texture_no::texture_is);
    }
};

}  // namespace velkaro
