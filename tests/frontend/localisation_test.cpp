// Translated texts: the language file of the stored language, lookups by the
// English text, labels that translate each time they are shown, Arabic
// shaped for display, and the one manager of the run.
#include <gtest/gtest.h>

#include <memory>

#include "platform/arabic_shaping.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/language_changer_manager.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures";

// Holds an engine on the fixture folder and the manager it yields. A test stores a language, calls
// start(), then switches with choose() and reads labels through shown().
class Localisation : public FreshRun {
protected:
    // A negative language writes nothing, so the default -1 leaves the entry absent rather than
    // storing -1. Language and build setting are put in place before the scene loads, because the
    // manager reads its file as the scene comes up; the tick lets it start before Instance() is
    // asked.
    void start(int language = -1, bool development = false) {
        if (language >= 0) prefs().set_int("language_selected", language);
        engine.settings().set("development_build", development ? "true" : "false");
        engine.scenes().scan(fixtures / "scenes");
        ASSERT_TRUE(engine.scenes().load("Words"));
        engine.tick(1.f / 60);
        manager = Language_Changer_Manager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // Gives the text as it stands on the label, without causing a translation. find_any is used
    // because a label may still be hidden.
    std::string shown(const char* label) const {
        return engine.find_any("Canvas/" + std::string(label))->get_component<TextLabel>()->text;
    }
    // Storing the number is not enough: the manager keeps the file it has loaded until it is told
    // of the change.
    void choose(int language) {
        prefs().set_int("language_selected", language);
        manager->language_has_been_changed();
    }
    // Hiding first makes the second call a real showing, which is the moment a label translates
    // itself.
    void show_again(const char* label) {
        GameObject* o = engine.find_any("Canvas/" + std::string(label));
        o->set_active(false);
        o->set_active(true);
    }

    Engine engine{fixtures};
    Language_Changer_Manager* manager = nullptr;
};

TEST_F(Localisation, WithNothingStoredTheFirstFileIsRead) {
    start();
    EXPECT_EQ(manager->Current_Language_Number, 0);
    // The dictionary holds just the language that was read, under its number.
    EXPECT_EQ(manager->lang_dictionary, (std::map<int, std::string>{{0, "English"}}));
    EXPECT_EQ(manager->GetText("PLAY"), "PLAY");
}

TEST_F(Localisation, LookupsByLanguage) {
    struct Case {
        int language;
        const char* key;
        std::string text;
    };
    // Where no text is found the key comes back. The rows run on one manager, so 9 follows the
    // loaded Arabic file and its "PLAY" also shows that the former texts are gone.
    const Case cases[] = {
        {1, "PLAY", "JUGAR"},
        {1, "Best lap", "Mejor vuelta"},  // nested text counts
        {1, "play", "play"},              // keys match case and all
        {1, "Missing", "Missing"},
        {2, "PLAY", "JOUER"},
        {5, "PLAY", shape_arabic("\u0633\u0644\u0627\u0645")},
        {9, "PLAY", "PLAY"},  // no such file
        {-1, "PLAY", "PLAY"},
    };
    start(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        choose(c.language);
        EXPECT_EQ(manager->GetText(c.key), c.text) << c.key;
    }
}

TEST_F(Localisation, AStoredChangeCountsOnlyAfterTheReload) {
    start(1);
    prefs().set_int("language_selected", 2);
    // Neither "JUGAR" nor "JOUER" is given between the two steps: the stored number is 2, the
    // loaded file is number 1, and the lookup falls back to the key.
    EXPECT_EQ(manager->GetText("PLAY"), "PLAY");  // the loaded file is another language's
    manager->language_has_been_changed();
    EXPECT_EQ(manager->GetText("PLAY"), "JOUER");
}

TEST_F(Localisation, AFileMustDeclareItsOwnNumber) {
    start(0);
    // The manager reads out of languageFiles when the language changes, so swapping entry 0 and
    // choosing 0 again makes it read the swapped text.
    manager->languageFiles[0] = engine.assets().text("wrong_id");
    choose(0);
    EXPECT_EQ(manager->GetText("PLAY"), "PLAY");
}

TEST_F(Localisation, ADevelopmentBuildMarksMissingTexts) {
    start(2, true);
    EXPECT_EQ(manager->GetText("PLAY"), "JOUER");
    // The French file has no such entry. An ordinary build would show the English here, which
    // LabelsTranslateEachTimeTheyAreShownFromTheirEnglish relies on.
    EXPECT_EQ(manager->GetText("Best lap"), "Undefined");
}

TEST_F(Localisation, ABrokenFileLeavesTheTextsInEnglish) {
    for (int broken : {3, 4, 6}) {
        SCOPED_TRACE(broken);
        start(1);
        // Drops what loading the scene logged, so the count below covers the broken file alone.
        take_log_lines();
        choose(broken);
        EXPECT_TRUE(manager->key_text_dictionary.empty());
        EXPECT_EQ(manager->GetText("PLAY"), "PLAY");
        EXPECT_EQ(take_log_lines().size(), 1u);
        choose(1);
        EXPECT_EQ(manager->GetText("PLAY"), "JUGAR") << "a good file reads again";
    }
}

// A text nested past the reader's limit refuses the file with one message
// (tens of thousands deep once ran the stack out).
// A stored number that names no language says so once a load, and the
// texts stay in English.
TEST_F(Localisation, AStoredLanguageOutOfRangeIsSaidAndTheTextsStayInEnglish) {
    start(1);
    // Numbers run from 0 to size minus one, so the size itself is the first that names no
    // language.
    const int past_the_end = int(manager->languageFiles.size());
    for (int language : {past_the_end, -1, 1000000}) {
        SCOPED_TRACE(language);
        take_log_lines();
        choose(language);
        const auto lines = take_log_lines();
        // An ASSERT, because lines[0] is read next and an empty list would have no such element.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "language_selected is " + std::to_string(language) + ", which names no language (0 to " +
                                std::to_string(past_the_end - 1) + "); the texts stay in English");
        EXPECT_EQ(manager->GetText("PLAY"), "PLAY");
    }
    choose(2);
    EXPECT_EQ(manager->GetText("PLAY"), "JOUER");
    EXPECT_TRUE(take_log_lines().empty());
}

TEST(LanguageFile, NestingPastTheLimitIsRefused) {
    // Depth counts the b elements inside PLAY: nested(2) puts <b><b>JUGAR</b></b> there. Language
    // and PLAY come on top and are not part of the number.
    const auto nested = [](int depth) {
        std::string text = R"(<Language ID="1" LANG="Spanish"><PLAY key="PLAY">)";
        for (int i = 0; i < depth; ++i) text += "<b>";
        text += "JUGAR";
        for (int i = 0; i < depth; ++i) text += "</b>";
        return text + "</PLAY></Language>";
    };
    // 64 is the deepest nesting still read and 65 the first refused, so the two calls pin the
    // limit from both sides.
    const auto fine = Language_Changer_Manager::read_language_file(nested(64));
    EXPECT_TRUE(fine.error.empty()) << fine.error;
    EXPECT_EQ(fine.texts.at("PLAY"), "JUGAR");
    for (const int depth : {65, 50000}) {
        const auto refused = Language_Changer_Manager::read_language_file(nested(depth));
        EXPECT_NE(refused.error.find("nests deeper than 64"), std::string::npos) << refused.error;
        // A refused file yields no texts at all, not those read before the limit was met.
        EXPECT_TRUE(refused.texts.empty());
    }
}

TEST_F(Localisation, LabelsTranslateEachTimeTheyAreShownFromTheirEnglish) {
    start(1);
    EXPECT_EQ(shown("Play"), "JUGAR");
    choose(2);
    // The lookup has to start from "PLAY" again, since the displayed "JUGAR" is no key in the
    // French file.
    EXPECT_EQ(shown("Play"), "JOUER") << "already on screen: changed at once";
    show_again("Play");
    EXPECT_EQ(shown("Play"), "JOUER");
    // Shown for the first time after the change: it captures its English first.
    engine.find_any("Canvas/Lap")->set_active(true);
    EXPECT_EQ(shown("Lap"), "Best lap");  // French has no entry: the English stays
    choose(1);
    show_again("Lap");
    EXPECT_EQ(shown("Lap"), "Mejor vuelta");
}

TEST_F(Localisation, TheFirstManagerServesTheWholeRun) {
    start(1);
    Language_Changer_Manager* first = manager;
    ASSERT_TRUE(engine.scenes().load("Words"));
    engine.tick(1.f / 60);
    EXPECT_EQ(Language_Changer_Manager::Instance(), first);
    EXPECT_EQ(engine.find_objects_of_type<Language_Changer_Manager>().size(), 1u);
    // The label belongs to the newly loaded scene, yet the manager kept from the first load
    // translates it.
    EXPECT_EQ(shown("Play"), "JUGAR");
}

}  // namespace
}  // namespace velkaro::test
