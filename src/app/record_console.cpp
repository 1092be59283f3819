/*
 * Adds a console command that checks its arguments before handing the file name and duration to
 * the sound output. The command keeps the bare pointer, so the output must outlive its use.
 */
#include "app/record_console.hpp"

#include <charconv>
#include <string>
#include <vector>

#include "app/console.hpp"
#include "platform/audio/openal_output.hpp"

namespace velkaro {

void add_record_command(Console& console, OpenAlOutput* sound) {
    console.add_command("record", [sound](const std::vector<std::string>& args) -> std::vector<std::string> {
        if (args.size() != 3) return {"error: usage: record FILE SECONDS"};
        float seconds = 0.f;
        const std::string& text = args[2];
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // Trailing text is refused, so "5s" fails although 5 was read. The negated comparison also
        // refuses NaN.
        if (fault != std::errc() || end != text.data() + text.size() || !(seconds > 0.f))
            return {"error: SECONDS is a number above 0, not " + text};
        if (!sound) return {"error: the game has no sound output"};
        std::string error;
        if (!sound->record(args[1], seconds, error)) return {"error: " + error};
        return {"ok recording " + text + " s"};
    });
}

}  // namespace velkaro
