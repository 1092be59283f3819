// The persistent key-value store of the game's settings and progress:
// typed int, float and string entries by name in an SQLite database in the user's
// data folder. Reads come from an in-memory copy; every set is written at once.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace velkaro {

class PrefsStore {
public:
    // Opens or creates the database file (its folder is created). A file that is not a
    // usable store (not SQLite, corrupt, wrong schema) is moved aside to "<file>.damaged"
    // (or "<file>.damaged.N" if that exists) with exactly one log line naming both paths,
    // and a fresh store is used, as is an empty (0-byte) file. A store that can be read
    // but not written (a read-only file, something in the way of its journal) is read,
    // and every write answers that it was not saved. One that cannot be opened at all
    // falls back to an in-memory store with one log line, so the game goes on. An int
    // entry that is no whole number in an int's range reads as unset, with a line.
    explicit PrefsStore(const std::filesystem::path& file);
    static PrefsStore in_memory();  // for tests and fixtures

    PrefsStore(PrefsStore&&) noexcept;
    PrefsStore& operator=(PrefsStore&&) noexcept;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore();

    bool has_key(const std::string& key) const;
    // A reader of another type than the entry's gets its fallback, as for an absent entry.
    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0.f) const;
    std::string get_string(const std::string& key, const std::string& fallback = "") const;
    // Setting a key with another type replaces the entry. The value is kept
    // in memory either way; false when it could not be saved (a full disk, a
    // store that fell back to memory), with the reason in last_write_error()
    // and one log line per kind of failure.
    bool set_int(const std::string& key, int value);
    bool set_float(const std::string& key, float value);
    bool set_string(const std::string& key, const std::string& value);
    const std::string& last_write_error() const { return last_write_error_; }
    // Every key with its type ("int", "float", "string") and value as text, sorted by key
    // (for the console).
    std::vector<std::tuple<std::string, std::string, std::string>> entries() const;

private:
    using Value = std::variant<int, float, std::string>;
    struct Db;

    PrefsStore();
    bool write(const std::string& key, Value value);
    // Takes the entries of a store it cannot write, with one line; false when
    // they cannot be read either.
    bool read_without_saving(const std::filesystem::path& file, const std::string& reason);

    std::unique_ptr<Db> db_;  // null: in-memory only
    std::map<std::string, Value> cache_;
    std::string unsaved_because_;  // why a store meant for a file runs in memory ("" by choice)
    std::string last_write_error_;
    std::set<int> failures_logged_;  // SQLite result codes already told in the log
};

}  // namespace velkaro
