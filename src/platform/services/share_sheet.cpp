/*
 * Records each share, then tries to copy its text to the SDL clipboard, through one sheet made on
 * first use. The record comes first, so a share that returns false is still listed.
 */
#include "platform/services/share_sheet.hpp"

#include <memory>

#include <SDL.h>

#include "platform/log.hpp"

namespace velkaro {
namespace {

std::unique_ptr<ShareSheet>& current() {
    static std::unique_ptr<ShareSheet> sheet;
    return sheet;
}

}  // namespace

bool ShareSheet::share(const std::string& headline, const std::string& subject, const std::string& text) {
    shared_.push_back({headline, subject, text});
    // The clipboard belongs to the video subsystem: a headless run has none.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        log_line("share: no clipboard without a window; \"" + text + "\" was not copied");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log_line(std::string("share: the clipboard refused the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

ShareSheet& share_sheet() {
    if (!current()) current() = std::make_unique<ShareSheet>();
    return *current();
}

// The new sheet starts with no recorded shares, and references taken earlier from share_sheet() no
// longer hold.
void install_share_sheet() { current() = std::make_unique<ShareSheet>(); }

}  // namespace velkaro
