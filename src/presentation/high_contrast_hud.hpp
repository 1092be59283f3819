// The HUD in high contrast while the player asks for it (the accessibility
// settings): on the canvas it sits on, every plate that is not part of a
// panel taking the screen turns solid, a dark one near-black with a thick
// white rim, a bright one (the leader's row, a button) with a thick dark rim;
// light text turns pure white, gold text a brighter yellow, and it all
// casts a shadow; dark text on a bright plate turns black. Switched off,
// everything is as the scene drew it.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Image;
class PanelStyle;
class TextLabel;

class high_contrast_hud final : public Component {
public:
    void on_start() override { follow_setting(); }
    void on_update() override { follow_setting(); }
    bool in_high_contrast() const { return applied_; }

    static void describe(Description<high_contrast_hud>& d) {
        d.operation("follow_setting", &high_contrast_hud::follow_setting);
    }

    void follow_setting();

private:
    struct Plate {
        Ref<Image> image;
        Ref<PanelStyle> style;  // none for a plain one
        Color color;
        Color outline;
        float outline_width;
    };
    struct Words {
        Ref<TextLabel> label;
        Color color;
        bool shadow;
    };

    void apply();
    void restore();
    void collect(GameObject& object);

    std::vector<Plate> plates_;
    std::vector<Words> words_;
    bool applied_ = false;
};

}  // namespace velkaro
