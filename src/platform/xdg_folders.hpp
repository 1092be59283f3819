// The player's own folders by the XDG base-directory rules: settings-like
// files under $XDG_CONFIG_HOME, progress under $XDG_DATA_HOME and the log and
// the window's last place under $XDG_STATE_HOME, each in a "velkaro" folder.
// A variable that is unset, empty or not absolute counts as unset, and the
// folder is ~/.config, ~/.local/share or ~/.local/state.
#pragma once
#include <filesystem>

namespace velkaro {

struct UserFolders {
    std::filesystem::path config;
    std::filesystem::path data;
    std::filesystem::path state;

    // All three in one folder (the command line's --data-dir).
    static UserFolders all_in(const std::filesystem::path& folder) { return {folder, folder, folder}; }
    // Creates the folders that are missing; false when one cannot be made.
    bool create() const;
};

// The folders of the player running the game (not created).
UserFolders xdg_user_folders();

}  // namespace velkaro
