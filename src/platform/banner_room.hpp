// Where a banner may stand, one rule for the ad network's banner and our own
// house banners: never over a control a player can reach, a bar that fills
// as the player reads it (loading, speed, nitro) or, in play, a line of text
// the HUD shows (the fare's clock, the lap, the next race). Under a panel that
// takes the screen (pause, results, the store) only the panel's own controls
// can be reached; the rest lie dimmed beneath it and do not count.
#pragma once

namespace velkaro {

class GameObject;

// Whether a panel of the game that takes the screen is up; the ad screen's own
// full-screen cards (under `ads`, which may be null) do not count.
bool game_panel_takes_the_screen(const GameObject* ads);

// Whether the banner, where it stands now, covers a button, slider or filling
// bar of the game, or with no panel up a text the HUD shows. Whatever lies under `own` (the banner's holder, with its
// own buttons) is not the game's.
bool banner_covers_a_control(const GameObject& banner, const GameObject& own, bool panel_up);

}  // namespace velkaro
