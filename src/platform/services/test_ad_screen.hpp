// The ad screen on the object tagged "ads_obj": it draws what our test
// mediation serves, with the scene's own widgets, above everything else of
// the scene: a full-screen interstitial whose close button appears after a
// short wait, a rewarded video with its countdown and close button, and the
// bottom banner. It moves the mediation on with real time, and answers the
// messages the game sends to "ads_obj" ("show_banner", "hide_banner",
// "show_interstitial").
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

struct Picture;

class TestAdScreen final : public Component {
public:
    Ref<GameObject> interstitial_panel;
    Ref<Image> interstitial_picture;
    Ref<TextLabel> interstitial_title;
    Ref<TextLabel> interstitial_caption;  // network and whether it is personalised
    Ref<GameObject> interstitial_close;   // shown once the ad may be closed
    Ref<TextLabel> interstitial_wait;     // the wait until then

    Ref<GameObject> video_panel;
    Ref<Image> video_picture;
    Ref<TextLabel> video_title;
    Ref<TextLabel> video_caption;
    Ref<TextLabel> video_countdown;
    Ref<Image> video_bar;  // fills as the video plays

    Ref<GameObject> banner_panel;
    Ref<Image> banner_picture;
    Ref<TextLabel> banner_title;
    Ref<TextLabel> banner_caption;
    // Where the banner stands above the bottom edge while a full-screen panel
    // of the game (pause, results) hides the HUD: below the panel's buttons.
    // In play it hangs from the top edge. Wherever it would cover a control
    // or a filling bar it moves to the other edge (the scene's own place
    // last), and where every place would, it is not shown.
    float banner_lift_under_panel = 2.f;

    // The test creatives, shown in turn: a picture and a title each.
    std::vector<std::shared_ptr<Picture>> pictures;
    std::vector<std::string> titles;

    void on_start() override;
    void on_update() override;
    // Without its screen an ad could not be closed: it goes with the screen.
    void on_disable() override;

    void show_banner(std::string placement);
    void hide_banner();
    void show_interstitial(std::string network);
    void close_ad();

    static void describe(Description<TestAdScreen>& d);

private:
    static constexpr float video_zoom = 0.06f;

    void draw();
    void show_creative(int serial, const Ref<Image>& picture, const Ref<TextLabel>& title) const;
    // Where the banner keeps clear of every control and bar of the game (banner_room.hpp);
    // none found, it is not shown.
    bool place_banner();

    Vec2 video_picture_size{0.f, 0.f};  // as the scene laid it out
    // The banner's place as the scene laid it out, read at its first showing.
    struct BannerPlace {
        Vec2 anchor, pivot, position;
    };
    std::optional<BannerPlace> banner_in_play;
};

}  // namespace velkaro
