// Values of other subsystems that the ads read: the chosen level from the
// selection, and by their registered names, so that the ads stay below the
// gameplay scene and the menus, the country rule with the boot scene's
// override and the frame-rate meter's average. An owner that is not in the
// build reads as 0 / false.
#pragma once

namespace velkaro {

// "which_country" is "Pakistan" and `preloadingscene.ignore_country` is false.
bool country_rule_applies();
// The selection's level (`GameManager.level_no`).
int chosen_level();
// `HUDFPS.frame_rates` over `HUDFPS.frame_counter`, truncated; 0 before any sample.
int average_frame_rate();

}  // namespace velkaro
