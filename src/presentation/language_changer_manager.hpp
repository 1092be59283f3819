// The run's language manager: it loads the language file of the stored
// language ("language_selected") into a table from English text to its
// translation, and answers lookups from it. The first scene that holds one
// keeps it for the whole run; a later one destroys itself. Arabic (language
// 5) comes back shaped for display.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Language_Changer_Manager final : public Component {
public:
    static constexpr int arabic = 5;

    std::vector<std::shared_ptr<const TextAsset>> languageFiles;  // by language number
    static bool objCreated;
    int Current_Language_Number = 0;
    std::map<int, std::string> lang_dictionary;  // the loaded file's number and name
    std::map<std::string, std::string> key_text_dictionary;

    // The run's manager, or null.
    static Language_Changer_Manager* Instance() { return instance; }

    void on_create() override;
    void on_destroy() override;

    void language_has_been_changed();
    // The translation of `key` in the stored language; the key itself when
    // there is none (the word "Undefined" in a development build).
    std::string GetText(const std::string& key);

    static void describe(Description<Language_Changer_Manager>& d);

    // A language file read whole: its number ("ID"), name ("LANG") and texts
    // by key, or why it is no language file (then nothing else is set).
    struct LanguageFile {
        int id = 0;
        std::string name;
        std::map<std::string, std::string> texts;
        std::string error;
    };
    static LanguageFile read_language_file(const std::string& text);

private:
    void load();
    static Language_Changer_Manager* instance;
};

// A text the game writes itself, in the player's language: the run's
// manager's translation, or the English as it stands when there is none.
std::string translated(const std::string& english);

}  // namespace velkaro
