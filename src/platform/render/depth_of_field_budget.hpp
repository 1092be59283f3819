// Whether the cameras' depth of field still pays for itself, as a game's
// quality scaler decides it: the frames drawn with the effect are timed two
// seconds at a time, and when more than one in twenty of them overran the
// frame's budget the effect goes off for the rest of the scene (logged once).
// A lone slow frame never turns it off, the scene's first half second is not
// judged (it loads and warms up), and it never comes back on in the same
// scene, so the picture does not flicker between sharp and blurred. The
// "depth_of_field" setting can hold it "on" or "off" instead.
#pragma once
#include <string>

namespace velkaro::render {

enum class DepthOfFieldChoice { automatic, on, off };

// "on" and "off" as they stand; anything else is left to the frame times.
DepthOfFieldChoice depth_of_field_choice(const std::string& setting);

class DepthOfFieldBudget {
public:
    void set_choice(DepthOfFieldChoice choice) { choice_ = choice; }
    // A new scene is judged afresh.
    void restart();
    // A frame drawn with the effect took `seconds`, having `budget_seconds`.
    void note_frame(double seconds, double budget_seconds);
    bool allows() const;
    bool gave_up() const { return gave_up_; }

private:
    void judge();

    DepthOfFieldChoice choice_ = DepthOfFieldChoice::automatic;
    bool gave_up_ = false;
    int settling_frames_ = 0;
    int frames_ = 0, missed_ = 0;
    double judged_seconds_ = 0;
};

}  // namespace velkaro::render
