#include "audio/spoken_language.hpp"

#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

std::string spoken_language_code(int language_number) {
    // The order of the language files: English twice (the base and the plain one),
    // then Spanish, French, German and Arabic.
    switch (language_number) {
        case 2: return "es";
        case 3: return "fr";
        case 4: return "de";
        case 5: return "ar";
        default: return "";
    }
}

std::shared_ptr<AudioClip> in_players_language(const std::shared_ptr<AudioClip>& line) {
    if (!line) return line;
    const std::string code = spoken_language_code(prefs().get_int(pref_keys::language_selected));
    if (code.empty()) return line;
    auto spoken = engine().assets().audio_clip(line->name + "." + code);
    return spoken && spoken->data ? spoken : line;
}

}  // namespace velkaro
