/*
 * Checks the key-value store on sound files: typed reads with fallbacks, replacement, persistence,
 * literal keys, sorted listing, memory stores and moves. The tests write through one PrefsStore
 * and usually read back through a second one opened on the same path, so that the answer comes
 * from the file and not from state held by the writer. Several open the second store while the
 * first is still alive, which works only if a set has reached the file when it returns. Log lines
 * are part of the contract: ordinary use must write none, and take_log_lines empties the log
 * between checks.
 */
#include "platform/store/prefs_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <type_traits>

#include "platform/log.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

using Entry = std::tuple<std::string, std::string, std::string>;

// Gives each test its own folder and a path at which no store exists yet.
class PrefsStoreTest : public ::testing::Test {
protected:
    // Throws away lines logged earlier, so that the later checks for a quiet log see this test's
    // lines alone.
    void SetUp() override { take_log_lines(); }
    test::TempDir dir;
    // Declared after dir because its initialiser uses dir. Nothing is created here; opening a
    // PrefsStore makes the file.
    std::filesystem::path file = dir / "prefs.sqlite";
};

// The store can be moved but not copied, and neither move may throw. The tests below use both
// moves, for instance to replace an open store by a reopened one.
static_assert(!std::is_copy_constructible_v<PrefsStore>);
static_assert(!std::is_copy_assignable_v<PrefsStore>);
static_assert(std::is_nothrow_move_constructible_v<PrefsStore>);
static_assert(std::is_nothrow_move_assignable_v<PrefsStore>);

// One case: what is written (if anything), then what each reader returns.
struct ReadCase {
    const char* name;
    // Null for the cases about absent keys. Calling an empty std::function throws, so the test
    // looks before it calls.
    std::function<void(PrefsStore&)> write;
    // Takes a const store and must not depend on the store's kind, since the same check runs on
    // three of them.
    std::function<void(const PrefsStore&)> check;
};

// The cases share the key "k", so each one needs a store of its own. Where a value was written,
// the fallback passed to a reader differs from it, so that a lost entry cannot pass as a correct
// read.
std::vector<ReadCase> read_cases() {
    return {
        {"absent int reads 0", nullptr, [](const PrefsStore& s) { EXPECT_EQ(s.get_int("k"), 0); }},
        {"absent int reads its fallback", nullptr, [](const PrefsStore& s) { EXPECT_EQ(s.get_int("k", 7), 7); }},
        {"absent float reads 0", nullptr, [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), 0.f); }},
        {"absent float reads its fallback", nullptr,
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k", 0.5f), 0.5f); }},
        {"absent string reads empty", nullptr, [](const PrefsStore& s) { EXPECT_EQ(s.get_string("k"), ""); }},
        {"absent string reads its fallback", nullptr,
         [](const PrefsStore& s) { EXPECT_EQ(s.get_string("k", "Pakistan"), "Pakistan"); }},
        {"absent key does not exist", nullptr, [](const PrefsStore& s) { EXPECT_FALSE(s.has_key("k")); }},
        {"int", [](PrefsStore& s) { s.set_int("k", 25); },
         [](const PrefsStore& s) {
             EXPECT_TRUE(s.has_key("k"));
             EXPECT_EQ(s.get_int("k", 3), 25);
         }},
        {"int -1", [](PrefsStore& s) { s.set_int("k", -1); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_int("k"), -1); }},
        {"int 0 exists and does not read the fallback", [](PrefsStore& s) { s.set_int("k", 0); },
         [](const PrefsStore& s) {
             EXPECT_TRUE(s.has_key("k"));
             // A stored 0 must not be taken for a missing entry: the answer is 0, not the fallback
             // 9.
             EXPECT_EQ(s.get_int("k", 9), 0);
         }},
        {"int max", [](PrefsStore& s) { s.set_int("k", std::numeric_limits<int>::max()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_int("k"), std::numeric_limits<int>::max()); }},
        {"int min", [](PrefsStore& s) { s.set_int("k", std::numeric_limits<int>::min()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_int("k"), std::numeric_limits<int>::min()); }},
        {"float", [](PrefsStore& s) { s.set_float("k", 6.f); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k", 1.f), 6.f); }},
        {"float 0.1 exactly", [](PrefsStore& s) { s.set_float("k", 0.1f); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), 0.1f); }},
        {"float 1/3 exactly", [](PrefsStore& s) { s.set_float("k", 1.f / 3.f); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), 1.f / 3.f); }},
        {"float -0 keeps its sign", [](PrefsStore& s) { s.set_float("k", -0.f); },
         [](const PrefsStore& s) {
             EXPECT_EQ(s.get_float("k", 5.f), 0.f);
             // -0 and 0 compare equal, so the line above cannot see a lost sign; signbit can.
             EXPECT_TRUE(std::signbit(s.get_float("k", 5.f)));
         }},
        {"float smallest denormal", [](PrefsStore& s) { s.set_float("k", std::numeric_limits<float>::denorm_min()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), std::numeric_limits<float>::denorm_min()); }},
        {"float max", [](PrefsStore& s) { s.set_float("k", std::numeric_limits<float>::max()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), std::numeric_limits<float>::max()); }},
        {"float lowest", [](PrefsStore& s) { s.set_float("k", std::numeric_limits<float>::lowest()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), std::numeric_limits<float>::lowest()); }},
        {"float infinity", [](PrefsStore& s) { s.set_float("k", -std::numeric_limits<float>::infinity()); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_float("k"), -std::numeric_limits<float>::infinity()); }},
        {"float NaN", [](PrefsStore& s) { s.set_float("k", std::numeric_limits<float>::quiet_NaN()); },
         [](const PrefsStore& s) {
             EXPECT_TRUE(s.has_key("k"));
             // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct read. SQLite
             // turns a NaN bound as a double into NULL, so a change to how floats are stored can
             // easily break this case.
             EXPECT_TRUE(std::isnan(s.get_float("k", 1.f)));
         }},
        {"string", [](PrefsStore& s) { s.set_string("k", "Pakistan"); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_string("k", "x"), "Pakistan"); }},
        {"empty string exists and does not read the fallback", [](PrefsStore& s) { s.set_string("k", ""); },
         [](const PrefsStore& s) {
             EXPECT_TRUE(s.has_key("k"));
             // An empty string is a value like another; the fallback "x" is for a missing key or
             // another type.
             EXPECT_EQ(s.get_string("k", "x"), "");
         }},
        {"string with a NUL byte", [](PrefsStore& s) { s.set_string("k", std::string("a\0b", 3)); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_string("k"), std::string("a\0b", 3)); }},
        {"long string", [](PrefsStore& s) { s.set_string("k", std::string(100000, 'z')); },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_string("k"), std::string(100000, 'z')); }},
        {"last write wins",
         [](PrefsStore& s) {
             // The second set of the same key must overwrite the first without an error about a
             // duplicate.
             s.set_int("k", 1);
             s.set_int("k", 2);
         },
         [](const PrefsStore& s) { EXPECT_EQ(s.get_int("k"), 2); }},
    };
}

// Every case on a memory store, on a file store, and on that file reopened.
TEST_F(PrefsStoreTest, TypedReadsWritesAndFallbacks) {
    int n = 0;
    for (const ReadCase& c : read_cases()) {
        SCOPED_TRACE(c.name);
        PrefsStore memory = PrefsStore::in_memory();
        if (c.write) c.write(memory);
        c.check(memory);

        // A numbered file for each case, case0.sqlite and so on, keeps entries of one case out of
        // the next.
        const auto path = dir / ("case" + std::to_string(n++) + ".sqlite");
        {
            // The scope ends this store before the file is reopened, so the last check reads what
            // was left on disk.
            PrefsStore stored(path);
            if (c.write) c.write(stored);
            c.check(stored);
        }
        PrefsStore reopened(path);
        c.check(reopened);
    }
    // Checked once after the loop: no case, not even an absent key or a NaN, may log a line.
    EXPECT_TRUE(take_log_lines().empty());
}

// Entries are not converted between types. The string "7" read as an int gives the fallback 3, not
// 7, and 2.5 read as an int gives 9, not 2. Without a fallback the reader gives its type's 0 or
// empty string. The key still exists for has_key, which ignores the type.
TEST_F(PrefsStoreTest, WrongTypeReaderGetsItsFallback) {
    PrefsStore s(file);
    s.set_int("an_int", 5);
    s.set_float("a_float", 2.5f);
    s.set_string("a_string", "7");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "open" : "reopened");
        EXPECT_EQ(s.get_float("an_int", 1.5f), 1.5f);
        EXPECT_EQ(s.get_float("an_int"), 0.f);
        EXPECT_EQ(s.get_string("an_int", "x"), "x");
        EXPECT_EQ(s.get_string("an_int"), "");
        EXPECT_EQ(s.get_int("a_float", 9), 9);
        EXPECT_EQ(s.get_int("a_float"), 0);
        EXPECT_EQ(s.get_string("a_float", "y"), "y");
        EXPECT_EQ(s.get_int("a_string", 3), 3);
        EXPECT_EQ(s.get_int("a_string"), 0);
        EXPECT_EQ(s.get_float("a_string", 4.f), 4.f);
        EXPECT_TRUE(s.has_key("an_int"));
        EXPECT_TRUE(s.has_key("a_float"));
        EXPECT_TRUE(s.has_key("a_string"));
        // Opens a new store on the file while the old one is still open, then moves it into s, so
        // the second pass repeats the checks on entries loaded from disk.
        s = PrefsStore(file);
    }
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheEntry) {
    {
        PrefsStore s(file);
        s.set_int("k", 5);
        s.set_string("k", "five");
        // The earlier 5 must be gone and not merely hidden behind the string.
        EXPECT_EQ(s.get_int("k", -1), -1);
        EXPECT_EQ(s.get_string("k"), "five");
        // One row, not one for each type: a key holds a single entry whatever its type.
        EXPECT_EQ(s.entries(), (std::vector<Entry>{{"k", "string", "five"}}));
        s.set_float("k", 0.25f);
        EXPECT_EQ(s.get_string("k", "none"), "none");
        EXPECT_EQ(s.get_float("k"), 0.25f);
    }
    PrefsStore s(file);
    EXPECT_EQ(s.entries(), (std::vector<Entry>{{"k", "float", "0.25"}}));
    EXPECT_EQ(s.get_int("k", -1), -1);
    EXPECT_EQ(s.get_string("k", "none"), "none");
    EXPECT_EQ(s.get_float("k"), 0.25f);
    s.set_int("k", 8);
    // Reads through a temporary second store while s is still open, so the new type must already
    // be in the file.
    EXPECT_EQ(PrefsStore(file).entries(), (std::vector<Entry>{{"k", "int", "8"}}));
}

TEST_F(PrefsStoreTest, PersistsAcrossReopen) {
    {
        PrefsStore s(file);
        EXPECT_TRUE(s.entries().empty());
        s.set_int("total_coins", 25);
        s.set_float("music_value", 0.5f);
        s.set_string("which_country", "Pakistan");
        // Overwrites the 25 set above; after reopening, 35 must be the value found.
        s.set_int("total_coins", 35);
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    PrefsStore s(file);
    EXPECT_EQ(s.get_int("total_coins"), 35);
    EXPECT_EQ(s.get_float("music_value"), 0.5f);
    EXPECT_EQ(s.get_string("which_country"), "Pakistan");
    EXPECT_FALSE(s.has_key("levels_unlocked"));
    EXPECT_TRUE(take_log_lines().empty());
}

TEST_F(PrefsStoreTest, EveryWriteReachesTheFileAtOnce) {
    PrefsStore writer(file);
    writer.set_int("a", 1);
    writer.set_string("b", "two");
    // A second store on the same file, while the first is still open, sees both.
    PrefsStore reader(file);
    EXPECT_EQ(reader.get_int("a"), 1);
    EXPECT_EQ(reader.get_string("b"), "two");
}

TEST_F(PrefsStoreTest, CreatesTheFolderOfTheFile) {
    // Neither a nor b exists yet, so opening the store has to create two levels of folders.
    const auto nested = dir / "a" / "b" / "prefs.sqlite";
    {
        PrefsStore s(nested);
        s.set_int("x", 1);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    EXPECT_EQ(PrefsStore(nested).get_int("x"), 1);
    EXPECT_TRUE(take_log_lines().empty());
}

// A store is never empty once opened, so an empty file is one that lost its
// contents: set aside with a line, as a damaged one is, not reset in silence.
TEST_F(PrefsStoreTest, AnEmptyFileIsSetAsideAsDamagedWithALine) {
    { std::ofstream(file, std::ios::binary); }
    // Confirms the starting point: the stream above created the file and wrote nothing to it.
    ASSERT_EQ(std::filesystem::file_size(file), 0u);
    {
        PrefsStore s(file);
        // Also empties the log, so the check at the end of the test covers just the later opening.
        const auto lines = take_log_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("empty (0 bytes)"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(file.string() + ".damaged"), std::string::npos) << lines[0];
        // set_int reports success, which shows that the replacement store accepts writes.
        EXPECT_TRUE(s.set_int("x", 4));
    }
    // The empty file itself was moved, not filled or deleted.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), 0u);
    EXPECT_EQ(PrefsStore(file).get_int("x"), 4);
    EXPECT_TRUE(take_log_lines().empty()) << "the fresh store opens quietly";
}

TEST_F(PrefsStoreTest, KeysWithQuotesAndSqlAreStoredLiterally) {
    // Text that would change a statement if it were pasted into SQL: quotes, comment marks, LIKE
    // wildcards and parameter names. The key with a NUL needs its length of 10 given, because a
    // plain literal would stop at "nul".
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs; --",
        "key\" OR \"1\"=\"1",
        "%",
        "_",
        "?1",
        ":name",
        "",
        std::string("nul\0inside", 10),
        "back\\slash",
        "new\nline",
    };
    {
        PrefsStore s(file);
        // Starting at 100 keeps the numbers apart from the 0 that a missing key reads as; the
        // empty key, at index 9, gets 109.
        for (std::size_t i = 0; i < keys.size(); ++i) s.set_int(keys[i], static_cast<int>(i) + 100);
        s.set_string("value_with_sql", "x'); DROP TABLE prefs; --");
    }
    PrefsStore s(file);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(s.get_int(keys[i]), static_cast<int>(i) + 100);
    }
    EXPECT_EQ(s.get_string("value_with_sql"), "x'); DROP TABLE prefs; --");
    // These two are what would remain of "it's" cut at its quote and of the other key cut at its
    // NUL byte.
    EXPECT_FALSE(s.has_key("it"));
    EXPECT_FALSE(s.has_key("nul"));
    // 13 keys and the one string make 14 entries, so no two keys were merged and no row was
    // dropped.
    EXPECT_EQ(s.entries().size(), keys.size() + 1);
    EXPECT_TRUE(take_log_lines().empty());
}

TEST_F(PrefsStoreTest, KeysAreCaseSensitive) {
    {
        PrefsStore s(file);
        s.set_int("levels_unlocked", 3);
        // Differs from the key above in letter case alone and must become a second entry, not
        // overwrite the 3.
        s.set_int("Levels_Unlocked", 9);
        EXPECT_FALSE(s.has_key("LEVELS_UNLOCKED"));
    }
    PrefsStore s(file);
    EXPECT_EQ(s.get_int("levels_unlocked"), 3);
    EXPECT_EQ(s.get_int("Levels_Unlocked"), 9);
    EXPECT_FALSE(s.has_key("LEVELS_UNLOCKED"));
}

TEST_F(PrefsStoreTest, UnicodeKeysAndValues) {
    // Plain UTF-8 bytes: Arabic, accented Latin, CJK and an emoji beyond the BMP.
    const std::string arabic = "مرحبا بالعالم";
    const std::string mixed = "Ünïcødé 日本語 🚗";
    // Guards the test's own text against a change of source encoding: 11 bytes for the accented
    // word, 9 for the three CJK characters, 4 for the emoji and 2 spaces make 26.
    ASSERT_EQ(mixed.size(), 26u);
    {
        PrefsStore s(file);
        s.set_string("greeting", arabic);
        s.set_string(mixed, mixed);
        // The same text serves as a value above and as a key here, so both paths have to keep its
        // bytes.
        s.set_int(arabic, 12);
    }
    PrefsStore s(file);
    EXPECT_EQ(s.get_string("greeting"), arabic);
    EXPECT_EQ(s.get_string(mixed), mixed);
    EXPECT_EQ(s.get_int(arabic), 12);
}

// The order is by byte value, so "B" (0x42) comes before "a" (0x61), and it does not depend on the
// order of the writes. Floats are listed in short form: 0.1f as "0.1" and 6.f as "6", so the type
// column is what tells a whole float from an int.
TEST_F(PrefsStoreTest, EntriesAreSortedWithTypeAndText) {
    PrefsStore s(file);
    s.set_int("b", -3);
    s.set_float("a", 0.1f);
    s.set_string("c", "x y");
    s.set_int("B", 7);
    s.set_float("d", 6.f);
    const std::vector<Entry> expected = {
        {"B", "int", "7"}, {"a", "float", "0.1"}, {"b", "int", "-3"}, {"c", "string", "x y"}, {"d", "float", "6"}};
    EXPECT_EQ(s.entries(), expected);
    // A second store must list the same rows, so order and text do not depend on having made the
    // writes.
    EXPECT_EQ(PrefsStore(file).entries(), expected);
}

TEST_F(PrefsStoreTest, InMemoryStoreWorksAndTouchesNoFile) {
    PrefsStore s = PrefsStore::in_memory();
    s.set_int("a", 1);
    s.set_string("b", "x");
    EXPECT_EQ(s.get_int("a"), 1);
    EXPECT_EQ(s.get_string("b"), "x");
    EXPECT_EQ(s.entries().size(), 2u);
    // Each memory store is separate: a new one is empty although s still holds two entries.
    EXPECT_TRUE(PrefsStore::in_memory().entries().empty());
    // Looks at this test's own folder, where no file may have appeared.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(PrefsStoreTest, AMovedStoreKeepsWritingToItsFile) {
    PrefsStore a(file);
    a.set_int("x", 1);
    // The open database passes to b, and a is not used again; the write below must go to the same
    // file.
    PrefsStore b(std::move(a));
    b.set_int("y", 2);
    PrefsStore c = PrefsStore::in_memory();
    // Move assignment onto a store that is already open: c gives up its memory database and takes
    // over the file.
    c = std::move(b);
    c.set_int("z", 3);
    EXPECT_EQ(c.get_int("x"), 1);
    // One write came from each owner in turn, so x, y and z together show that neither move lost
    // the file or an earlier entry.
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.get_int("x"), 1);
    EXPECT_EQ(reopened.get_int("y"), 2);
    EXPECT_EQ(reopened.get_int("z"), 3);
}

}  // namespace
}  // namespace velkaro
