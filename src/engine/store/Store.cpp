#include "engine/store/Store.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace cubby {
namespace fs = std::filesystem;

namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// A second instance of the game, or a backup tool, may hold the write lock for a moment; waiting
// longer than this would freeze a scene change, so the save gives up and stays pending.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
    "sval TEXT)";
constexpr const char* kSelectAll = "SELECT key, kind, ival, sval FROM prefs";
// The ON CONFLICT target only prepares when `key` really is the primary key, so preparing it also
// proves that a prefs table found in an old file has our layout.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
    "sval = excluded.sval";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// SQLite's side files travel with the database: a stale -wal or -journal left next to a fresh file
// would be replayed into it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

enum class Health { Ok, Damaged, Failed };

/// Codes that mean the bytes on disk are not a store we can read, as opposed to a file we cannot
/// reach right now (locked, no permission, I/O error), which is never moved aside.
bool meansDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path out = path;
    out += suffix;
    return out;
}

/// A check report fits on one log line.
std::string oneLine(std::string text) {
    constexpr size_t kMaxLength = 160;
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

bool existsNoFollow(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

struct Store::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* selectAll = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteOne = nullptr;
    sqlite3_stmt* deleteAll = nullptr;

    Db() = default;
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db() {
        for (sqlite3_stmt* s : {selectAll, upsert, deleteOne, deleteAll}) sqlite3_finalize(s);
        sqlite3_close_v2(handle);
    }

    std::string error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    /// Runs one statement with no result rows; returns the SQLite code.
    int exec(const char* sql) const { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }

    int prepare(const char* sql, sqlite3_stmt** out) const {
        return sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    }

    /// Steps a bound write statement once and readies it for the next use.
    int run(sqlite3_stmt* stmt) const {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    /// True when the file we hold open is no longer the one at its path (deleted, renamed or its
    /// folder replaced), so writes through this handle would never reach the player's store.
    bool hasMoved() const {
        int moved = 0;
        if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) {
            return false;
        }
        return moved != 0;
    }

    /// First column of the first row of `sql` (empty when there is no row), or the failure code.
    int queryText(const char* sql, std::string& out) const {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(stmt);
        out.clear();
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            if (text) out = reinterpret_cast<const char*>(text);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        return rc;
    }

    Health failure(int rc, const std::string& doing, std::string& why) const {
        why = doing + ": " + error();
        return meansDamage(rc) ? Health::Damaged : Health::Failed;
    }

    /// Opens `file`, sets it up for crash-safe writes and checks that it is a store of ours. On
    /// Ok the statements are ready; otherwise `why` says what was found.
    Health connect(const fs::path& file, std::string& why);
};

Health Store::Db::connect(const fs::path& file, std::string& why) {
    std::error_code ec;
    bool exists = existsNoFollow(file);
    if (exists && fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec) {
        why = "the file is empty";
        return Health::Damaged;
    }
    if (!exists) {
        for (const char* suffix : {"-wal", "-journal"}) {
            fs::path side = withSuffix(file, suffix);
            if (existsNoFollow(side)) {
                why = "the file is missing but its side file " + side.string() + " is there";
                return Health::Damaged;
            }
        }
    }

    int rc =
        sqlite3_open_v2(file.c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "open", why);
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // Closing a connection normally folds the -wal into the main file and deletes it; until the
    // file has passed the checks below, a close must leave the set exactly as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Everything is read and checked before the first write: a file that turns out not to be ours
    // must be moved aside byte for byte as it was found.
    std::string text;
    rc = queryText("PRAGMA quick_check", text);
    if (rc != SQLITE_OK) return failure(rc, "checking it", why);
    if (text != "ok") {
        why = "the check found: " + oneLine(text);
        return Health::Damaged;
    }
    std::string prefs;
    rc = queryText("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", prefs);
    if (rc != SQLITE_OK) return failure(rc, "listing its tables", why);
    if (prefs.empty()) {
        std::string others;
        rc = queryText(
            "SELECT group_concat(name, ', ') FROM sqlite_master WHERE type = 'table'"
            " AND name NOT LIKE 'sqlite_%'",
            others);
        if (rc != SQLITE_OK) return failure(rc, "listing its tables", why);
        if (!others.empty()) {
            why = "it is another program's database, with the tables " + others;
            return Health::Damaged;
        }
    }
    if (!prefs.empty()) {
        // Only a prefs table of another layout makes our statements fail to compile.
        sqlite3_stmt* probe = nullptr;
        rc = prepare(kUpsert, &probe);
        sqlite3_finalize(probe);
        if ((rc & 0xff) == SQLITE_ERROR) {
            why = "its prefs table has another layout (" + error() + ")";
            return Health::Damaged;
        }
        if (rc != SQLITE_OK) return failure(rc, "reading its layout", why);
    }

    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // WAL makes each save one synced append; FULL syncs the log at every commit, so a save that
    // returned true survives a power cut, and a save cut short by a kill is simply not there.
    rc = queryText("PRAGMA journal_mode=WAL", text);
    if (rc == SQLITE_OK) rc = exec("PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return failure(rc, "setting it up", why);
    if (prefs.empty()) {
        rc = exec(kCreateTable);
        if (rc != SQLITE_OK) return failure(rc, "creating the table", why);
    }

    const std::pair<const char*, sqlite3_stmt**> statements[] = {{kSelectAll, &selectAll},
                                                                 {kUpsert, &upsert},
                                                                 {kDeleteOne, &deleteOne},
                                                                 {kDeleteAll, &deleteAll}};
    for (const auto& [sql, stmt] : statements) {
        rc = prepare(sql, stmt);
        if (rc != SQLITE_OK) return failure(rc, "preparing statements", why);
    }
    return Health::Ok;
}

Store::Store() {
    loaded_ = true;
}

Store::Store(const fs::path& file) : file_(file) {
    openFile();
}

Store::~Store() = default;

int Store::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

bool Store::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Store::setInt(const std::string& key, int value) {
    values_.insert_or_assign(key, Value{value});
    changed_.insert(key);
}

void Store::setString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, Value{value});
    changed_.insert(key);
}

void Store::deleteKey(const std::string& key) {
    // While the file has not been read, the key may still be in it, so the delete must be written.
    if (values_.erase(key) != 0 || !loaded_) changed_.insert(key);
}

void Store::deleteAll() {
    values_.clear();
    changed_.clear();
    clearedAll_ = true;
}

bool Store::dirty() const {
    return clearedAll_ || !changed_.empty();
}

std::vector<std::pair<std::string, std::string>> Store::entries() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out.emplace_back(key, std::to_string(*i));
        } else {
            out.emplace_back(key, std::get<std::string>(value));
        }
    }
    return out;
}

bool Store::save() {
    if (!dirty()) return true;
    if (file_.empty()) {
        // A memory-only store has nowhere to write; its values simply stay.
        changed_.clear();
        clearedAll_ = false;
        return true;
    }
    if (db_ && db_->hasMoved()) {
        Log::line("Store: " + file_.string() +
                  " was moved or deleted while the game ran; every value will be written to a "
                  "new file there.");
        db_.reset();
        markEverythingChanged();
    }
    if (!db_) openFile();
    if (!db_) {
        Log::line("Store: could not save to " + file_.string() + "; " + pendingText() +
                  " in memory and the next save tries again.");
        return false;
    }
    return writeChanges();
}

void Store::markEverythingChanged() {
    clearedAll_ = true;
    for (const auto& entry : values_) changed_.insert(entry.first);
}

std::string Store::pendingText() const {
    size_t count = changed_.size() + (clearedAll_ ? 1 : 0);  // a delete-all counts as one
    return std::to_string(count) + (count == 1 ? " change stays" : " changes stay");
}

bool Store::writeChanges() {
    Db& db = *db_;
    int rc = db.exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && clearedAll_) rc = db.run(db.deleteAll);
    for (auto it = changed_.begin(); rc == SQLITE_OK && it != changed_.end(); ++it) {
        const std::string& key = *it;
        auto found = values_.find(key);
        if (found == values_.end()) {
            sqlite3_bind_text(db.deleteOne, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            rc = db.run(db.deleteOne);
            continue;
        }
        sqlite3_bind_text(db.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&found->second)) {
            sqlite3_bind_int(db.upsert, 2, kKindInt);
            sqlite3_bind_int(db.upsert, 3, *i);
            sqlite3_bind_null(db.upsert, 4);
        } else {
            const std::string& s = std::get<std::string>(found->second);
            sqlite3_bind_int(db.upsert, 2, kKindString);
            sqlite3_bind_null(db.upsert, 3);
            sqlite3_bind_text(db.upsert, 4, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        rc = db.run(db.upsert);
    }
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) {
        std::string why = db.error();
        // Some failures (a full disk during COMMIT) already roll back by themselves.
        if (!sqlite3_get_autocommit(db.handle)) db.exec("ROLLBACK");
        Log::line("Store: saving to " + file_.string() + " failed (" + why + "); " + pendingText() +
                  " in memory and the next save tries again.");
        return false;
    }
    changed_.clear();
    clearedAll_ = false;
    return true;
}

void Store::openFile() {
    db_.reset();
    std::error_code ec;
    fs::path folder = file_.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        Log::line("Store: cannot create the folder " + folder.string() + " (" + ec.message() +
                  "); values are kept in memory until a save can create it.");
        return;
    }
    // The second round opens the fresh file that replaced a damaged one.
    for (int round = 0; round < 2; ++round) {
        auto db = std::make_unique<Db>();
        std::string why;
        Health health = db->connect(file_, why);
        if (health == Health::Ok) {
            db_ = std::move(db);
            loadAll();
            return;
        }
        db.reset();  // close the file before moving it
        if (health == Health::Failed) {
            Log::line("Store: cannot open " + file_.string() + " (" + why +
                      "); values are kept in memory and the next save tries again.");
            return;
        }
        fs::path movedTo;
        std::string moveError;
        if (!moveAside(movedTo, moveError)) {
            Log::line("Store: " + file_.string() + " is damaged (" + why +
                      ") and could not be moved aside (" + moveError +
                      "); it is left untouched and values are kept in memory.");
            return;
        }
        Log::line("Store: " + file_.string() + " is damaged (" + why + "); moved it to " +
                  movedTo.string() + " and started a fresh store.");
    }
    Log::line("Store: a fresh store at " + file_.string() +
              " could not be opened either; values are kept in memory.");
}

void Store::loadAll() {
    Db& db = *db_;
    // Keys written (or everything cleared) before the file could be read win over the file.
    bool keepFile = !clearedAll_;
    size_t skipped = 0;
    int rc;
    while ((rc = sqlite3_step(db.selectAll)) == SQLITE_ROW) {
        if (!keepFile) continue;
        const auto* keyText = sqlite3_column_text(db.selectAll, 0);
        if (!keyText) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<size_t>(sqlite3_column_bytes(db.selectAll, 0)));
        if (changed_.count(key) != 0) continue;
        int kind = sqlite3_column_int(db.selectAll, 1);
        if (kind == kKindInt && sqlite3_column_type(db.selectAll, 2) == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(db.selectAll, 2);
            if (v >= INT32_MIN && v <= INT32_MAX) {
                values_.insert_or_assign(std::move(key), Value{static_cast<int>(v)});
                continue;
            }
        } else if (kind == kKindString && sqlite3_column_type(db.selectAll, 3) != SQLITE_NULL) {
            const auto* text = sqlite3_column_text(db.selectAll, 3);
            values_.insert_or_assign(
                std::move(key),
                Value{std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(db.selectAll, 3)))});
            continue;
        }
        ++skipped;
    }
    std::string why = rc == SQLITE_DONE ? "" : db.error();
    sqlite3_reset(db.selectAll);
    loaded_ = true;
    if (skipped != 0) {
        Log::line("Store: " + std::to_string(skipped) + " entries of " + file_.string() +
                  " hold no value this game can read; they read as absent until written again.");
    }
    if (!why.empty()) {
        Log::line("Store: reading " + file_.string() + " stopped early (" + why +
                  "); keys not read yet read as absent.");
    }
}

bool Store::moveAside(fs::path& movedTo, std::string& error) const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string stamp = ".damaged-";
    stamp += std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::path base = withSuffix(file_, stamp);
    // Never overwrite an earlier damaged copy made in the same second.
    movedTo = base;
    for (int n = 1; existsNoFollow(movedTo) || existsNoFollow(withSuffix(movedTo, "-wal")); ++n) {
        std::string counter = "-";
        counter += std::to_string(n);
        movedTo = withSuffix(base, counter);
    }
    std::error_code ec;
    if (existsNoFollow(file_)) {
        fs::rename(file_, movedTo, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    // Named "<moved>-wal" and so on, so that the moved set still opens as one database.
    for (const char* suffix : kSideSuffixes) {
        fs::path side = withSuffix(file_, suffix);
        if (!existsNoFollow(side)) continue;
        fs::rename(side, withSuffix(movedTo, suffix), ec);
        if (ec) {
            error = side.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace cubby
