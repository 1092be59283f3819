#include "platform/store/prefs_store.hpp"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/log.hpp"

namespace velkaro {
namespace fs = std::filesystem;

namespace {

// Marks a database as a Velkaro store ("VKRO") and its schema version.
constexpr int kApplicationId = 0x564B524F;
constexpr int kSchemaVersion = 1;

std::string create_schema_sql() {
    return "BEGIN;"
           "CREATE TABLE prefs("
           "  key TEXT PRIMARY KEY NOT NULL,"
           "  type TEXT NOT NULL,"  // 'int', 'float' or 'string' (a CHECK would cost a statement journal per write)
           "  value);"              // no declared type: values keep their storage class (INTEGER, REAL, TEXT)
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) + ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

const char* type_name(std::size_t index) {
    static constexpr const char* names[] = {"int", "float", "string"};
    return names[index];
}

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

std::string column_string(sqlite3_stmt* s, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
}

// SQLite's reports may span lines; a log line may not.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    return text;
}

// A damaged file is set aside; an unusable one (cannot be opened, locked, read-only)
// is left alone and the store runs in memory.
enum class Outcome { ok, damaged, unusable };

bool is_damage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT;
}

}  // namespace

struct PrefsStore::Db {
    fs::path file;
    DbHandle db;
    StmtHandle upsert;  // declared after db: finalized before the connection closes
};

namespace {

struct Opened {
    Outcome outcome = Outcome::unusable;
    std::string reason;
    DbHandle db;
    StmtHandle upsert;
    std::map<std::string, std::variant<int, float, std::string>> entries;
};

Opened fail(const Opened& o, int rc, const std::string& what) {
    Opened out;
    out.outcome = is_damage(rc) ? Outcome::damaged : Outcome::unusable;
    out.reason = what + ": " + (o.db ? sqlite3_errmsg(o.db.get()) : sqlite3_errstr(rc));
    return out;  // o keeps its handles; they close when its owner returns
}

Opened damaged(const std::string& reason) {
    Opened out;
    out.outcome = Outcome::damaged;
    out.reason = reason;
    return out;
}

// Runs a query whose first row's first column is wanted; nullopt with rc set on error.
std::optional<std::string> query_text(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtHandle s(raw);
    if (rc != SQLITE_OK) return std::nullopt;
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        rc = SQLITE_OK;
        return column_string(s.get(), 0);
    }
    if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
        return std::string();
    }
    return std::nullopt;
}

// A stored int as the game reads it: a whole number in an int's range, or
// nothing (a value of another kind, 1e300, a number past an int).
std::optional<int> stored_int(sqlite3_stmt* s, int col) {
    const int kind = sqlite3_column_type(s, col);
    if (kind == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, col);
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    } else if (kind == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(s, col);
        if (v >= INT_MIN && v <= INT_MAX && v == std::floor(v)) return static_cast<int>(v);
    }
    return std::nullopt;
}

// Loads every entry of the prefs table; SQLITE_OK, or the failing result code.
// An int entry the game cannot read is left out with a line (and left in the
// file): clamping it would give the player a figure the file never held.
int read_entries(sqlite3* db, std::map<std::string, std::variant<int, float, std::string>>& entries) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
    StmtHandle select(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = column_string(select.get(), 0);
        std::string type = column_string(select.get(), 1);
        if (type == "int") {
            if (const auto v = stored_int(select.get(), 2)) entries[std::move(key)] = *v;
            else
                log_line("prefs store: \"" + one_line(key) + "\" holds " + one_line(column_string(select.get(), 2)) +
                         ", not a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) +
                         "; it reads as unset");
        } else if (type == "float") {
            // SQLite keeps NaN as NULL.
            entries[std::move(key)] = sqlite3_column_type(select.get(), 2) == SQLITE_NULL
                                          ? std::numeric_limits<float>::quiet_NaN()
                                          : static_cast<float>(sqlite3_column_double(select.get(), 2));
        } else if (type == "string") {
            entries[std::move(key)] = column_string(select.get(), 2);
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens the file as a store: validates it, creates the schema in an empty database,
// sets the journal up and loads every entry.
Opened open_store(const fs::path& file) {
    Opened o;
    // SQLite would take an empty file for a new database; ours are never empty
    // once opened (the journal setting writes the first page), so one is damage.
    std::error_code size_error;
    if (fs::is_regular_file(file, size_error) && fs::file_size(file, size_error) == 0 && !size_error)
        return damaged("the file is empty (0 bytes)");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    o.db.reset(raw);
    if (rc != SQLITE_OK) return fail(o, rc, "cannot open the file");
    sqlite3* db = o.db.get();
    if (sqlite3_db_readonly(db, "main") == 1) {
        Opened out;
        out.reason = "the file is read-only";
        return out;
    }
    sqlite3_busy_timeout(db, 2000);
    // Until the file proves to be a store, closing must not fold a journal into it (nor
    // delete the journal), so that a damaged file is set aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Read-only checks first, so that a foreign database is not modified before it is set aside.
    auto app_id = query_text(db, "PRAGMA application_id", rc);
    if (!app_id) return fail(o, rc, "cannot read the file");
    auto version = query_text(db, "PRAGMA user_version", rc);
    if (!version) return fail(o, rc, "cannot read the file");
    auto objects = query_text(db, "SELECT count(*) FROM sqlite_master", rc);
    if (!objects) return fail(o, rc, "cannot read the schema");

    const bool empty = *app_id == "0" && *version == "0" && *objects == "0";
    if (!empty) {
        if (*app_id != std::to_string(kApplicationId))
            return damaged("not a Velkaro store (application id " + *app_id + ")");
        if (*version != std::to_string(kSchemaVersion)) return damaged("unknown store schema version " + *version);
        auto check = query_text(db, "PRAGMA quick_check", rc);
        if (!check) return fail(o, rc, "integrity check failed");
        if (*check != "ok") return damaged("integrity check failed: " + one_line(*check));
    }

    // WAL with synchronous=NORMAL: a commit is in the log file at once, so it survives a
    // killed process (a power cut may lose the last commits, never the file).
    if (!query_text(db, "PRAGMA journal_mode = WAL", rc)) return fail(o, rc, "cannot set the journal");
    if (!query_text(db, "PRAGMA synchronous = NORMAL", rc)) return fail(o, rc, "cannot set the journal");

    if (empty) {
        char* err = nullptr;
        rc = sqlite3_exec(db, create_schema_sql().c_str(), nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(o, rc, "cannot create the store");
        }
    }

    rc = read_entries(db, o.entries);
    // A prepare error other than damage or locking means the table is not ours.
    if (rc == SQLITE_ERROR) return damaged(std::string("wrong schema: ") + sqlite3_errmsg(db));
    if (rc != SQLITE_OK) return fail(o, rc, "cannot read the entries");

    sqlite3_stmt* upsert = nullptr;
    rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    o.upsert.reset(upsert);
    if (rc == SQLITE_ERROR) return damaged(std::string("wrong schema: ") + sqlite3_errmsg(db));
    if (rc != SQLITE_OK) return fail(o, rc, "cannot prepare writes");

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    o.outcome = Outcome::ok;
    return o;
}

bool exists_any(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path with_suffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// "<file>.damaged", or "<file>.damaged.N" for the first N that is free (with its
// "-wal" and "-shm" companions).
fs::path damaged_target(const fs::path& file) {
    for (int n = 0;; ++n) {
        fs::path target = with_suffix(file, n == 0 ? ".damaged" : ".damaged." + std::to_string(n));
        if (!exists_any(target) && !exists_any(with_suffix(target, "-wal")) && !exists_any(with_suffix(target, "-shm")))
            return target;
    }
}

// A path as an SQLite file address ("file:...?immutable=1").
std::string file_uri(const fs::path& file, const char* options) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char hex[] = "0123456789abcdef";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + options;
}

// The entries of a store that can be read but not written (a read-only file,
// something in the way of its journal), or nothing. Read as it lies on disk:
// nothing is locked, nothing of it written.
std::optional<std::map<std::string, std::variant<int, float, std::string>>> read_only_entries(const fs::path& file) {
    for (const char* options : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const int opened =
            sqlite3_open_v2(file_uri(file, options).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        DbHandle db(raw);
        if (opened != SQLITE_OK) continue;
        int rc = SQLITE_OK;
        const auto app_id = query_text(db.get(), "PRAGMA application_id", rc);
        if (!app_id) continue;
        if (*app_id != std::to_string(kApplicationId)) return std::nullopt;  // not ours to read
        std::map<std::string, std::variant<int, float, std::string>> entries;
        if (read_entries(db.get(), entries) == SQLITE_OK) return entries;
    }
    return std::nullopt;
}

}  // namespace

PrefsStore::PrefsStore() = default;
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

PrefsStore PrefsStore::in_memory() { return PrefsStore(); }

PrefsStore::PrefsStore(const fs::path& file) {
    const std::string name = "\"" + file.string() + "\"";
    auto in_memory_because = [&](const std::string& reason) {
        log_line("prefs store: cannot use " + name + " (" + reason +
                 "); using an in-memory store, nothing will be saved");
        unsaved_because_ = "the store runs in memory: cannot use " + name + " (" + reason + ")";
    };

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        in_memory_because("cannot create its folder: " + ec.message());
        return;
    }

    Opened o = open_store(file);
    if (o.outcome == Outcome::damaged) {
        const std::string reason = o.reason;
        o = Opened();  // closes the file before it is moved
        fs::path target = damaged_target(file);
        fs::rename(file, target, ec);
        if (ec) {
            in_memory_because("it is damaged and cannot be moved to \"" + target.string() + "\": " + ec.message());
            return;
        }
        // The journal companions go with it, so the fresh store does not replay them.
        for (const char* companion : {"-wal", "-shm"}) {
            fs::path from = with_suffix(file, companion);
            if (exists_any(from)) fs::rename(from, with_suffix(target, companion), ec);
        }
        log_line("prefs store: " + name + " is not a usable store (" + reason + "); moved it to \"" + target.string() +
                 "\" and started a fresh store");
        o = open_store(file);
    }
    if (o.outcome != Outcome::ok) {
        if (!read_without_saving(file, o.reason)) in_memory_because(o.reason);
        return;
    }

    db_ = std::make_unique<Db>(Db{file, std::move(o.db), std::move(o.upsert)});
    cache_ = std::move(o.entries);
}

bool PrefsStore::read_without_saving(const fs::path& file, const std::string& reason) {
    auto entries = read_only_entries(file);
    if (!entries) return false;
    const std::string name = "\"" + file.string() + "\"";
    log_line("prefs store: cannot write " + name + " (" + reason + "); read its " + std::to_string(entries->size()) +
             " entries, nothing will be saved");
    unsaved_because_ = "the store is read-only: cannot write " + name + " (" + reason + ")";
    cache_ = std::move(*entries);
    return true;
}

bool PrefsStore::has_key(const std::string& key) const { return cache_.count(key) != 0; }

int PrefsStore::get_int(const std::string& key, int fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float PrefsStore::get_float(const std::string& key, float fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PrefsStore::get_string(const std::string& key, const std::string& fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

bool PrefsStore::set_int(const std::string& key, int value) { return write(key, value); }
bool PrefsStore::set_float(const std::string& key, float value) { return write(key, value); }
bool PrefsStore::set_string(const std::string& key, const std::string& value) { return write(key, value); }

bool PrefsStore::write(const std::string& key, Value value) {
    cache_.insert_or_assign(key, value);
    if (!db_) {
        last_write_error_ = unsaved_because_;
        return unsaved_because_.empty();
    }
    sqlite3_stmt* s = db_->upsert.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, type_name(value.index()), -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) {
        last_write_error_.clear();
        return true;
    }
    last_write_error_ = "cannot save \"" + key + "\" in \"" + db_->file.string() + "\" (" +
                        one_line(sqlite3_errmsg(db_->db.get())) + ")";
    // One line per kind of failure: a full disk says so once, not at every write.
    if (failures_logged_.insert(rc & 0xff).second) log_line("prefs store: " + last_write_error_);
    return false;
}

std::vector<std::tuple<std::string, std::string, std::string>> PrefsStore::entries() const {
    std::vector<std::tuple<std::string, std::string, std::string>> out;
    out.reserve(cache_.size());
    for (const auto& [key, value] : cache_) {
        std::string text;
        if (const int* i = std::get_if<int>(&value)) {
            text = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            char buf[64];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);  // shortest exact form
            text.assign(buf, ec == std::errc() ? end : buf);
        } else {
            text = std::get<std::string>(value);
        }
        out.emplace_back(key, type_name(value.index()), std::move(text));
    }
    return out;
}

}  // namespace velkaro
