// The ad service's object in the boot scene: the player's answer to the
// advertising consent question and the start of the ad network behind
// `ad_network()`, which then serves ads personalised or plain by that answer.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AdService final : public Component {
public:
    // Whether the player has answered, in this run or an earlier one.
    bool has_consent_answer() const;
    bool user_consent() const;
    void set_user_consent(bool consent);
    void initialize();
    bool initialized() const { return initialized_; }

    static void describe(Description<AdService>& d) {
        d.operation("set_user_consent", &AdService::set_user_consent).operation("initialize", &AdService::initialize);
    }

private:
    bool initialized_ = false;
};

}  // namespace velkaro
