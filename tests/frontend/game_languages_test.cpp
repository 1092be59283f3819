// The game's own language files: each reads, declares its own number, and
// has a text for every translated label of every scene, so that no label of
// a development build reads "Undefined".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/langauge_changer_ui_text.hpp"
#include "presentation/language_changer_manager.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {
namespace {

const std::filesystem::path data = std::filesystem::path(VELKARO_SOURCE_DIR) / "data";

// The English texts of the translated labels of a scene, shown or not.
std::set<std::string> translated_texts(Engine& engine) {
    std::set<std::string> texts;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (auto* translator = o.get_component<Langauge_Changer_UI_Text>()) {
            const auto* label = o.get_component<TextLabel>();
            texts.insert(translator->save_orignal_word ? translator->temp : label ? label->text : "");
        }
        for (const auto& child : o.children()) walk(*child);
    };
    for (const auto& root : engine.roots()) walk(*root);
    return texts;
}

using GameLanguages = FreshRun;

TEST_F(GameLanguages, EveryLanguageHasEveryLabel) {
    Engine engine(data);
    engine.settings().set("development_build", "true");
    engine.scenes().scan(data / "scenes");
    std::set<std::string> texts;
    for (const char* scene : {"preloading", "main_menu", "1", "2", "3", "classic_race"}) {
        ASSERT_TRUE(engine.scenes().load(scene)) << scene;
        const std::set<std::string> here = translated_texts(engine);
        texts.insert(here.begin(), here.end());
    }
    EXPECT_GT(texts.size(), 50u);
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->languageFiles.size(), 6u);
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        prefs().set_int("language_selected", language);
        manager->language_has_been_changed();
        ASSERT_EQ(manager->lang_dictionary.count(language), 1u);
        for (const std::string& text : texts) EXPECT_NE(manager->GetText(text), "Undefined") << text;
    }
    prefs().set_int("language_selected", 3);
    manager->language_has_been_changed();
    EXPECT_EQ(manager->GetText("PAUSED"), "PAUSE");
}

}  // namespace
}  // namespace velkaro::test
