// A flip-book: the main texture steps through `textures` every
// `changeInterval` seconds of game time, round and round. The names are
// pictures or built-in patterns.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Texture_changer final : public Component {
public:
    std::vector<std::string> textures;
    float changeInterval = 0.33f;

    void on_update() override;

    static void describe(Description<Texture_changer>& d) {
        d.field("textures", &Texture_changer::textures).field("changeInterval", &Texture_changer::changeInterval);
    }
};

}  // namespace velkaro
