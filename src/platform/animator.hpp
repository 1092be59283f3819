// Animation players. An Animator runs the states of its controller: each
// state plays a clip whose timed events call operations by name on this
// object; triggers and clip ends move to the next state. Animation is the
// older player: clips by name, played or cross-faded.
#pragma once
#include <memory>
#include <string>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

// Plays one clip at a time and fires its events as game time passes.
class ClipPlayer {
public:
    void play(const AnimationClip* clip) {
        clip_ = clip;
        time_ = 0.f;
        next_event_ = 0;
    }
    // Advances; fires due events on `owner`. True when a non-looping clip ended this call.
    bool advance(Component& owner, float dt);
    const AnimationClip* clip() const { return clip_; }
    float time() const { return time_; }

private:
    const AnimationClip* clip_ = nullptr;
    float time_ = 0.f;
    size_t next_event_ = 0;
    bool ended_ = false;
};

class Animator final : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.f;

    void set_trigger(const std::string& trigger);
    void reset_trigger(const std::string& trigger);
    void play(const std::string& state);
    const std::string& state() const { return state_; }

    void on_enable() override;
    void on_update() override;

    static void describe(Description<Animator>& d) {
        d.field("controller", &Animator::controller).field("speed", &Animator::speed);
        d.operation("SetTrigger", &Animator::set_trigger).operation("Play", &Animator::play);
    }

private:
    void enter(const std::string& state);
    std::string state_;
    std::string pending_trigger_;
    ClipPlayer player_;
};

class Animation final : public Component {
public:
    std::shared_ptr<const AnimatorController> clips;  // the clips of this controller
    std::string play_automatically;                   // clip started when enabled

    void play(const std::string& clip);
    void cross_fade(const std::string& clip) { play(clip); }
    void stop() { player_.play(nullptr); }
    bool is_playing(const std::string& clip = "") const;

    void on_enable() override;
    void on_update() override;

    static void describe(Description<Animation>& d) {
        d.field("clips", &Animation::clips).field("play_automatically", &Animation::play_automatically);
        d.operation("Play", &Animation::play).operation("CrossFade", &Animation::cross_fade);
    }

private:
    ClipPlayer player_;
    bool playing_ = false;
};

}  // namespace velkaro
