// The share action: a headline, a subject and a short text with the rating
// link go to the device's share sheet. On the desktop the share sheet is the
// clipboard, and a notice on screen says whether the text got there.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class Share final : public Component {
public:
    static constexpr float notice_seconds = 3.f;

    std::string title;       // not used
    std::string content;     // not used
    Ref<GameObject> notice;  // optional: shown for a moment after sharing
    Ref<TextLabel> notice_text;

    void share_game();
    // The game's own text: "Velkaro", "Real awesome game", "Try this game as a challenge " + the rating link.
    void CallShare();
    void CallShare(const std::string& handline, const std::string& subject, const std::string& text);
    // Shares in portrait, then turns back to landscape; no operation of the game starts it.
    void go_to_portrait();

    static std::string share_text();

    static void describe(Description<Share>& d);

private:
    Sequence portrait_share();
    Sequence show_notice(std::string message);
};

}  // namespace velkaro
