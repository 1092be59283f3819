// The captions of the voice lines: a voice clip puts its words up for as
// long as it plays (a short word a little longer), translated as the
// player's language has it; other clips and a player who switched captions
// off get none.
#include <gtest/gtest.h>

#include "audio/voice_line_words.hpp"
#include "platform/accessibility.hpp"
#include "platform/captions.hpp"
#include "support/fresh_run.hpp"

namespace velkaro {
namespace {

class Captions : public test::FreshRun {
protected:
    void SetUp() override {
        register_voice_line_words();
        clear_caption();
        set_caption_translation([](const std::string& english) { return english == "Go!" ? "¡Ya!" : english; });
    }
    void TearDown() override {
        set_caption_translation(nullptr);
        clear_caption();
    }
};

TEST_F(Captions, AVoiceLineShowsItsWordsWhileItPlays) {
    voice_clip_started("mission_accom_1", 2.f, 10.0);
    EXPECT_EQ(caption_at(10.0), "Mission accomplished!");
    EXPECT_EQ(caption_at(12.3), "Mission accomplished!") << "it lingers a moment after the voice";
    EXPECT_EQ(caption_at(12.5), std::nullopt);

    voice_clip_started("go", 0.4f, 20.0);
    EXPECT_EQ(caption_at(21.4), "¡Ya!") << "a short word stays long enough to read, translated";
    EXPECT_EQ(caption_at(21.6), std::nullopt);
}

TEST_F(Captions, ANewLineTakesThePlaceOfTheLastAndOtherClipsShowNothing) {
    voice_clip_started("three", 0.5f, 1.0);
    voice_clip_started("two", 0.5f, 2.0);
    EXPECT_EQ(caption_at(2.1), "Two!");
    voice_clip_started("one.de", 0.5f, 2.15);
    EXPECT_EQ(caption_at(2.2), "One!") << "the German voice of a line has its words";
    voice_clip_started("engine_loop", 3.f, 2.2);
    EXPECT_EQ(caption_at(2.3), "One!") << "an engine's sound is no voice";
}

TEST_F(Captions, SwitchedOffNoneShow) {
    accessibility().captions = false;
    voice_clip_started("try_again", 1.f, 5.0);
    EXPECT_EQ(caption_at(5.1), std::nullopt);
    accessibility().captions = true;
    EXPECT_EQ(caption_at(5.1), "Try again!") << "switched back on, the line still speaking shows";
}

}  // namespace
}  // namespace velkaro
