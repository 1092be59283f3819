// Damaged and unusable store files: set aside or worked around, with one log line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "platform/log.hpp"
#include "platform/store/prefs_store.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string, not as
// an error.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Repeatable noise: the same length and seed give the same bytes. The unsigned arithmetic wraps by
// definition, and each byte comes from bits 16 to 23 of the state; seed 1 becomes 1103527590,
// whose first byte is 0xC6.
std::string garbage(std::size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (auto& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

fs::path plus(const fs::path& p, const std::string& suffix) { return fs::path(p.string() + suffix); }

// Runs SQL on a database file directly, outside the store.
void run_sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, so tests can build a database from nothing. A failed
    // ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // err stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(err);
    sqlite3_close(db);
}

class PrefsStoreDamageTest : public ::testing::Test {
protected:
    // Drops lines logged before the test, which would otherwise count in its first log check.
    void SetUp() override { take_log_lines(); }

    // Exactly one log line was written since the last call, and it names every given text.
    void expect_one_line_naming(const std::vector<std::string>& texts) {
        const auto lines = take_log_lines();
        // Must be an ASSERT: with no lines, going on would index an empty vector.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no lines" : lines.back());
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
        for (const auto& t : texts) EXPECT_NE(lines[0].find(t), std::string::npos) << lines[0] << " lacks " << t;
    }

    // A fresh store stands at `file`: empty, writable, persistent, and quiet on reopening.
    void expect_fresh_working_store(PrefsStore& s) {
        EXPECT_TRUE(s.entries().empty());
        s.set_int("total_coins", 10);
        s.set_string("which_country", "Pakistan");
        PrefsStore reopened(file);
        EXPECT_EQ(reopened.get_int("total_coins"), 10);
        EXPECT_EQ(reopened.get_string("which_country"), "Pakistan");
        // Covers the writes and the reopening together. Lines from opening s must already have
        // been taken, so callers run expect_one_line_naming first.
        EXPECT_TRUE(take_log_lines().empty());
    }

    // Declaration order matters: file is built from dir and damaged from file, and members are
    // initialised in this order.
    test::TempDir dir;
    fs::path file = dir / "prefs.sqlite";
    fs::path damaged = plus(file, ".damaged");
};

TEST_F(PrefsStoreDamageTest, GarbageBytesAreMovedAsideAndAFreshStoreIsUsed) {
    for (const std::string& bytes : {garbage(4096, 1), garbage(100000, 2), std::string("hello, not a database\n")}) {
        SCOPED_TRACE(bytes.size());
        write_bytes(file, bytes);
        {
            PrefsStore s(file);
            // The line must give both the original path and the new one, so that a user can find
            // the old data.
            expect_one_line_naming({file.string(), damaged.string()});
            // Compared inside EXPECT_TRUE so that a failure does not print up to 100000 raw bytes.
            EXPECT_TRUE(read_bytes(damaged) == bytes) << "bytes of " << damaged << " differ";
            expect_fresh_working_store(s);
        }
        // Frees the name for the next round; with it still taken, the next file would go to a
        // numbered name. The store was closed by the end of the inner scope.
        fs::remove(damaged);
    }
}

TEST_F(PrefsStoreDamageTest, AForeignSqliteDatabaseIsMovedAsideUntouched) {
    run_sql(file,
            "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT);"
            "INSERT INTO users(name) VALUES('alice');");
    const std::string before = read_bytes(file);
    PrefsStore s(file);
    expect_one_line_naming({file.string(), damaged.string()});
    EXPECT_TRUE(read_bytes(damaged) == before) << "bytes of " << damaged << " differ";
    // The moved file is still the foreign database.
    sqlite3* db = nullptr;
    // Read-only mode neither changes the moved file nor creates one if it is missing, so a failed
    // move cannot pass as an empty database.
    ASSERT_EQ(sqlite3_open_v2(damaged.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM users", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement and is valid only until it is finalized, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "alice");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    expect_fresh_working_store(s);
}

TEST_F(PrefsStoreDamageTest, AStoreMarkWithTheWrongTableIsMovedAside) {
    // Marked as a Velkaro store of this version, but its table is not the store's.
    run_sql(file,
            "CREATE TABLE prefs(key TEXT, val TEXT); PRAGMA application_id = 1447776847;"
            "PRAGMA user_version = 1;");
    PrefsStore s(file);
    expect_one_line_naming({file.string(), damaged.string()});
    EXPECT_TRUE(fs::exists(damaged));
    expect_fresh_working_store(s);
}

TEST_F(PrefsStoreDamageTest, AnUnknownSchemaVersionIsMovedAside) {
    // Carries the store's application_id but version 99 instead of 1, and must be set aside rather
    // than opened or converted.
    run_sql(file, "PRAGMA application_id = 1447776847; PRAGMA user_version = 99;");
    PrefsStore s(file);
    expect_one_line_naming({file.string(), damaged.string()});
    expect_fresh_working_store(s);
}

TEST_F(PrefsStoreDamageTest, ACorruptStoreIsMovedAside) {
    {
        PrefsStore s(file);
        // Enough data to fill many pages: 300 values of 200 bytes are 60000 bytes before keys and
        // overhead. The scope closes the store before its file is read and overwritten.
        for (int i = 0; i < 300; ++i) s.set_string("key_" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = read_bytes(file);
    // Makes sure that there are entry pages to spoil and that the subtraction below cannot wrap.
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Page 1 (header and schema) stays; the pages of the entries become noise.
    const std::string noise = garbage(bytes.size() - 4096, 3);
    // Replaces as many bytes as it removes, so the file keeps its size and an intact header; the
    // damage lies beyond what the header shows.
    bytes.replace(4096, noise.size(), noise);
    write_bytes(file, bytes);

    PrefsStore s(file);
    expect_one_line_naming({file.string(), damaged.string()});
    EXPECT_TRUE(read_bytes(damaged) == bytes) << "bytes of " << damaged << " differ";
    expect_fresh_working_store(s);
}

TEST_F(PrefsStoreDamageTest, LaterDamagedFilesGetNumberedNames) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string bytes = garbage(2048, 10 + round);
        write_bytes(file, bytes);
        // Round 0 expects prefs.sqlite.damaged, round 1 the same name with .1 and round 2 with .2.
        // The store of one round is closed before the next round overwrites the file.
        const fs::path target = round == 0 ? damaged : plus(damaged, "." + std::to_string(round));
        PrefsStore s(file);
        expect_one_line_naming({file.string(), target.string()});
        EXPECT_TRUE(read_bytes(target) == bytes) << "bytes of " << target << " differ";
    }
    // Different seeds gave different bytes, so equal files would mean that a later round had
    // replaced an earlier one.
    EXPECT_TRUE(read_bytes(damaged) != read_bytes(plus(damaged, ".1")));
    EXPECT_FALSE(fs::exists(plus(damaged, ".3")));
}

TEST_F(PrefsStoreDamageTest, JournalCompanionsGoWithTheDamagedFile) {
    const std::string wal = garbage(3000, 20);
    write_bytes(file, garbage(4096, 22));
    // SQLite finds these companions by name beside the database. Left behind, the old log would
    // sit beside the fresh store under the name of its own log.
    write_bytes(plus(file, "-wal"), wal);
    write_bytes(plus(file, "-shm"), garbage(32768, 21));
    {
        PrefsStore s(file);
        expect_one_line_naming({file.string(), damaged.string()});
        // The suffix follows the whole new name, giving prefs.sqlite.damaged-wal, so the log still
        // matches its database.
        EXPECT_TRUE(read_bytes(plus(damaged, "-wal")) == wal) << "bytes of " << plus(damaged, "-wal") << " differ";
        // The shared-memory index is SQLite's own scratch, rebuilt from the log; it only has to go along.
        EXPECT_TRUE(fs::exists(plus(damaged, "-shm")));
        expect_fresh_working_store(s);
    }
}

TEST_F(PrefsStoreDamageTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    // A regular file stands where the store needs a folder, so the folder cannot be created.
    write_bytes(dir / "not_a_folder", "x");
    const fs::path inside = dir / "not_a_folder" / "prefs.sqlite";
    PrefsStore s(inside);
    expect_one_line_naming({inside.string()});
    s.set_int("a", 3);
    s.set_string("b", "x");
    EXPECT_EQ(s.get_int("a"), 3);
    EXPECT_EQ(s.get_string("b"), "x");
    EXPECT_TRUE(take_log_lines().empty());  // writes in memory do not complain
    // The file in the way must keep its content; the fallback may not clear it to make room.
    EXPECT_EQ(read_bytes(dir / "not_a_folder"), "x");
}

TEST_F(PrefsStoreDamageTest, AFolderInPlaceOfTheFileFallsBackToMemoryAndIsLeftAlone) {
    // A non-empty directory takes the store's own path. It is not a damaged store, so it stays in
    // place and no .damaged name appears.
    fs::create_directories(file / "inside");
    PrefsStore s(file);
    expect_one_line_naming({file.string()});
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(damaged));
    s.set_float("music_value", 0.5f);
    EXPECT_EQ(s.get_float("music_value"), 0.5f);
}

}  // namespace
}  // namespace velkaro
