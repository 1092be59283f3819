// Fades an image in by its alpha only (its red, green and blue stay as they
// were at the showing). `curve_fadeout` works on a raw image: half to full at
// the first start, nearly at once on later showings. `curve_fadeout_image`
// works on an image from `initial_offset` to `final_offset` (on a modal panel
// without an image, on the panel's dim); its paused step also runs in slow
// motion, and at the end it can switch itself off and shows its follow-up
// objects.
#pragma once
#include <vector>

#include "platform/ui.hpp"
#include "presentation/curve_motion.hpp"

namespace velkaro {

class curve_fadeout final : public CurveMotion {
public:
    Ref<RawImage> this_image;  // the object's own, taken at the start
    Color initial_color{1.f};
    Color target_color{1.f};

    void on_start() override;
    void on_update() override;

    static void describe(Description<curve_fadeout>& d);

private:
    void blend(float w) override;
    void show(bool first) override;
};

class curve_fadeout_image final : public CurveMotion {
public:
    Ref<Image> this_image;  // the object's own, taken at the start
    Color initial_color{1.f};
    Color target_color{1.f};
    float initial_offset = 0.5f;
    float final_offset = 1.f;
    bool should_disable = false;
    std::vector<Ref<GameObject>> next_obj;
    bool once = false;

    void on_start() override;
    void on_update() override;

    static void describe(Description<curve_fadeout_image>& d);

private:
    void blend(float w) override;
    void show(bool first) override;
    // What fades: the image's colour, or else the modal panel's dim.
    Color* faded_color();

    Ref<ModalPanel> dim_;
};

}  // namespace velkaro
