/*
 * Builds a text around the rating link, hands it to the share sheet and shows the outcome on an
 * optional notice. share_game and portrait_share both go through the CallShare without arguments,
 * and the one with three does the work. The timed parts run as named sequences.
 */
#include "ads/share.hpp"

#include "ads/links.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/screen.hpp"
#include "platform/services/share_sheet.hpp"

namespace velkaro {

VELKARO_COMPONENT(Share);

void Share::describe(Description<Share>& d) {
    using S = Share;
    d.field("title", &S::title)
        .field("content", &S::content)
        .field("notice", &S::notice)
        .field("notice_text", &S::notice_text);
    d.operation("share_game", &S::share_game).operation("go_to_portrait", &S::go_to_portrait);
}

// Reads the link at the moment of the call, so a links component must have been created before, or
// the text ends without an address.
std::string Share::share_text() { return "Try this game as a challenge " + links::rate_us_link; }

// Phones hand the text to their share sheet; the desktop's sheet is the clipboard.
void Share::share_game() {
    if (engine().app().platform() == Application::Platform::IPhone) return;
    CallShare();
}

void Share::CallShare() { CallShare("Velkaro", "Real awesome game", share_text()); }

void Share::CallShare(const std::string& handline, const std::string& subject, const std::string& text) {
    const bool copied = share_sheet().share(handline, subject, text);
    if (!notice) return;
    // A second share must cancel the first timer: with shares at 0 and 2 seconds, the old one
    // would hide the new message at 3 instead of 5.
    stop_sequence("notice");
    start_sequence("notice",
                   show_notice(copied ? "SHARE TEXT COPIED TO THE CLIPBOARD" : "COULD NOT REACH THE CLIPBOARD"));
}

// The message is taken by value because the coroutine is still running after the caller's
// temporary string is gone.
Sequence Share::show_notice(std::string message) {
    if (notice_text) notice_text->text = message;
    notice->set_active(true);
    co_await wait_real_seconds(notice_seconds);
    // The notice may have been destroyed during the wait, so it is checked again.
    if (notice) notice->set_active(false);
}

void Share::go_to_portrait() { start_sequence("portrait", portrait_share()); }

Sequence Share::portrait_share() {
    co_await next_frame();
    engine().screen().orientation = Screen::Orientation::Portrait;
    CallShare();
    // Portrait is held for three more frames; nothing here waits for the share sheet itself to
    // close.
    for (int i = 0; i < 3; ++i) co_await next_frame();
    engine().screen().orientation = Screen::Orientation::LandscapeLeft;
}

}  // namespace velkaro
