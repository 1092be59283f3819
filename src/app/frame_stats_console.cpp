/*
 * Adds the "phases" command, which prints the report kept by frame_phases() or switches its
 * overlay, and returns its errors as lines instead of throwing them.
 */
#include "app/frame_stats_console.hpp"

#include <cstdio>

#include "app/console.hpp"
#include "platform/frame_phases.hpp"

namespace velkaro {
namespace {

using Lines = std::vector<std::string>;

Lines phases_command(const std::vector<std::string>& args) {
    FramePhases& phases = frame_phases();
    // Tested before the plain form, so any other wording with extra words falls through to the
    // usage error.
    if (args.size() == 3 && args[1] == "overlay" && (args[2] == "on" || args[2] == "off")) {
        phases.show_overlay(args[2] == "on");
        return {"ok"};
    }
    if (args.size() != 1) return {"error: usage: phases [overlay on|off]"};
    Lines lines = phases.report();
    char first[64];
    std::snprintf(first, sizeof first, "first frame %.3f s after start", phases.first_frame_seconds());
    lines.push_back(first);
    lines.push_back("ok");  // the end of a many-line answer
    return lines;
}

}  // namespace

void add_frame_stats_commands(Console& console) { console.add_command("phases", phases_command); }

}  // namespace velkaro
