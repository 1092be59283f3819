/*
 * Reads one XML language file into a table and answers text lookups from it. on_create claims the
 * single instance and loads; language_has_been_changed loads again and only then broadcasts, so
 * that the labels look up in the new table. A file that fails leaves both tables empty, and
 * GetText falls back to its answer for a missing text.
 */
#include "presentation/language_changer_manager.hpp"

#include <pugixml.hpp>

#include "platform/arabic_shaping.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(Language_Changer_Manager);

namespace {

// Far deeper than any entry nests (a text holds a tag or two at most); a
// deeper file is refused before the walk below could run out of stack.
constexpr int max_text_depth = 64;

// All the text inside an element, nested elements' text included, in
// document order; false when it nests deeper than the limit.
bool all_text(const pugi::xml_node& node, std::string& text, int depth = 0) {
    // The entry itself is depth 0, so 64 levels of elements inside it pass and the next fails. On
    // false the text may be half filled and must be dropped.
    if (depth > max_text_depth) return false;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        else if (child.type() == pugi::node_element && !all_text(child, text, depth + 1)) return false;
    }
    return true;
}

}  // namespace

bool Language_Changer_Manager::objCreated = false;
VELKARO_STATIC(Language_Changer_Manager, objCreated);
Language_Changer_Manager* Language_Changer_Manager::instance = nullptr;

void Language_Changer_Manager::describe(Description<Language_Changer_Manager>& d) {
    using L = Language_Changer_Manager;
    d.field("languageFiles", &L::languageFiles).field("Current_Language_Number", &L::Current_Language_Number);
    d.operation("language_has_been_changed", &L::language_has_been_changed);
}

void Language_Changer_Manager::on_create() {
    // A duplicate gives way only while a live instance exists. It never sets the statics.
    if (objCreated && instance) {
        engine().destroy(&object());
        return;
    }
    if (!object().parent()) engine().keep_across_scene_loads(&object());
    objCreated = true;
    instance = this;
    load();
}

void Language_Changer_Manager::on_destroy() {
    // A refused duplicate comes through here too and must not clear the pointer to the manager in
    // use.
    if (instance != this) return;
    instance = nullptr;
    objCreated = false;
}

// Every text on screen changes at once; hidden ones follow when next shown.
void Language_Changer_Manager::language_has_been_changed() {
    load();
    // The loop below runs over copied pointers, so a root added by a receiver cannot upset it.
    std::vector<GameObject*> roots;
    for (const auto& root : engine().roots()) roots.push_back(root.get());
    for (GameObject* root : roots)
        if (root->active_self()) engine().broadcast_message(*root, messages::refresh_text);
}

// A file that does not read as a language file is left out whole: the game
// goes on in English.
void Language_Changer_Manager::load() {
    Current_Language_Number = prefs().get_int(pref_keys::language_selected);
    // Both flags are set on each load, so leaving Arabic clears them as well.
    set_interface_mirrored(Current_Language_Number == arabic);
    set_interface_arabic(Current_Language_Number == arabic);
    // Cleared ahead of the early returns, or a failed switch would keep answering in the previous
    // language.
    key_text_dictionary.clear();
    lang_dictionary.clear();
    if (Current_Language_Number < 0 || Current_Language_Number >= int(languageFiles.size())) {
        log_line(std::string(pref_keys::language_selected) + " is " + std::to_string(Current_Language_Number) +
                 ", which names no language (0 to " + std::to_string(int(languageFiles.size()) - 1) +
                 "); the texts stay in English");
        return;
    }
    const auto& file = languageFiles[size_t(Current_Language_Number)];
    if (!file) return;
    LanguageFile read = read_language_file(file->text);
    if (!read.error.empty()) {
        log_line("language file \"" + file->name + "\": " + read.error + "; the texts stay in English");
        return;
    }
    // Filed under the file's own ID, not its place in languageFiles. GetText looks for the stored
    // number, so a file in place 2 with ID 3 would not be used for a stored 2.
    lang_dictionary[read.id] = read.name;
    key_text_dictionary = std::move(read.texts);
}

Language_Changer_Manager::LanguageFile Language_Changer_Manager::read_language_file(const std::string& text) {
    LanguageFile out;
    // Returns a fresh result, so entries read before the error are not passed on.
    const auto fail = [&](const std::string& why) {
        LanguageFile refused;
        refused.error = why;
        return refused;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return fail(parsed.description());
    const pugi::xml_node root = document.child("Language");
    if (!root || !root.attribute("ID")) return fail("no \"Language\" element with an \"ID\"");
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const pugi::xml_attribute key = entry.attribute("key");
        if (!key) return fail(std::string("an entry <") + entry.name() + "> has no \"key\"");
        std::string entry_text;
        if (!all_text(entry, entry_text))
            return fail(std::string("the entry \"") + key.value() + "\" nests deeper than " +
                        std::to_string(max_text_depth) + " elements");
        // emplace does not overwrite, so a repeated key is noticed here and refuses the whole
        // file.
        if (!out.texts.emplace(key.value(), std::move(entry_text)).second)
            return fail(std::string("the key \"") + key.value() + "\" stands twice");
    }
    // An ID that is not a number reads as 0, and a missing "LANG" gives an empty name.
    out.id = root.attribute("ID").as_int();
    out.name = root.attribute("LANG").value();
    return out;
}

std::string Language_Changer_Manager::GetText(const std::string& key) {
    // The stored number is read on each call, but the table changes only in load. Between a new
    // choice and the reload the number is not in lang_dictionary, and the lookup counts as
    // missing.
    Current_Language_Number = prefs().get_int(pref_keys::language_selected);
    if (lang_dictionary.count(Current_Language_Number)) {
        if (auto it = key_text_dictionary.find(key); it != key_text_dictionary.end())
            return Current_Language_Number == arabic ? shape_arabic(it->second) : it->second;
    }
    return engine().development_build() ? "Undefined" : key;
}

// Without a manager the English comes back even in a development build, where a manager would
// answer a missing text with "Undefined".
std::string translated(const std::string& english) {
    Language_Changer_Manager* languages = Language_Changer_Manager::Instance();
    return languages ? languages->GetText(english) : english;
}

}  // namespace velkaro
