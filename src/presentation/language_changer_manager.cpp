#include "presentation/language_changer_manager.hpp"

#include <pugixml.hpp>

#include "platform/arabic_shaping.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(Language_Changer_Manager)

namespace {

// All the text inside an element, nested elements' text included, in document order.
std::string all_text(const pugi::xml_node& node) {
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        else if (child.type() == pugi::node_element) text += all_text(child);
    }
    return text;
}

}  // namespace

bool Language_Changer_Manager::objCreated = false;
VELKARO_STATIC(Language_Changer_Manager, objCreated)
Language_Changer_Manager* Language_Changer_Manager::instance = nullptr;

void Language_Changer_Manager::describe(Description<Language_Changer_Manager>& d) {
    using L = Language_Changer_Manager;
    d.field("languageFiles", &L::languageFiles).field("Current_Language_Number", &L::Current_Language_Number);
    d.operation("language_has_been_changed", &L::language_has_been_changed);
}

void Language_Changer_Manager::on_create() {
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
    if (instance != this) return;
    instance = nullptr;
    objCreated = false;
}

void Language_Changer_Manager::language_has_been_changed() { load(); }

// A file that does not read as a language file is left out whole: the game
// goes on in English.
void Language_Changer_Manager::load() {
    Current_Language_Number = prefs().get_int(pref_keys::language_selected);
    key_text_dictionary.clear();
    lang_dictionary.clear();
    if (Current_Language_Number < 0 || Current_Language_Number >= int(languageFiles.size())) return;
    const auto& file = languageFiles[size_t(Current_Language_Number)];
    if (!file) return;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(file->text.c_str());
    const pugi::xml_node root = document.child("Language");
    const auto fail = [&](const std::string& why) {
        log_line("language file \"" + file->name + "\": " + why + "; the texts stay in English");
        key_text_dictionary.clear();
        lang_dictionary.clear();
    };
    if (!parsed) return fail(parsed.description());
    if (!root || !root.attribute("ID")) return fail("no \"Language\" element with an \"ID\"");
    std::map<std::string, std::string> table;
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const pugi::xml_attribute key = entry.attribute("key");
        if (!key) return fail(std::string("an entry <") + entry.name() + "> has no \"key\"");
        if (!table.emplace(key.value(), all_text(entry)).second)
            return fail(std::string("the key \"") + key.value() + "\" stands twice");
    }
    lang_dictionary[root.attribute("ID").as_int()] = root.attribute("LANG").value();
    key_text_dictionary = std::move(table);
}

std::string Language_Changer_Manager::GetText(const std::string& key) {
    Current_Language_Number = prefs().get_int(pref_keys::language_selected);
    if (lang_dictionary.count(Current_Language_Number)) {
        if (auto it = key_text_dictionary.find(key); it != key_text_dictionary.end())
            return Current_Language_Number == arabic ? shape_arabic(it->second) : it->second;
    }
    return engine().development_build() ? "Undefined" : key;
}

}  // namespace velkaro
