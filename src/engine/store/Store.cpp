#include "engine/store/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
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

// Every row carries a checksum of its key and value (`sum`, see rowSum), checked when the file is
// read: SQLite itself keeps none, and a flipped bit in a value would otherwise read as a valid,
// different value. Files written before the checksum column existed gain it when opened.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
    "sval TEXT, sum INTEGER)";
constexpr const char* kSelectAll = "SELECT key, kind, ival, sval, sum FROM prefs";
// The ON CONFLICT target only prepares when `key` really is the primary key, so preparing it also
// proves that a prefs table found in an old file has our layout.
constexpr const char* kProbeLayout =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, ival, sval, sum) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
    "sval = excluded.sval, sum = excluded.sum";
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

/// FNV-1a over the key and the value with their lengths and kind. Any change of one byte
/// changes the sum (each step is a bijection of the state), which is the damage we look for.
int64_t rowSum(std::string_view key, int kind, int64_t ival, std::string_view sval) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    };
    auto mixNumber = [&mix](uint64_t v) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
        mix(bytes, 8);
    };
    mixNumber(key.size());
    mix(key.data(), key.size());
    mixNumber(static_cast<uint64_t>(kind));
    if (kind == kKindInt) {
        mixNumber(static_cast<uint64_t>(ival));
    } else {
        mixNumber(sval.size());
        mix(sval.data(), sval.size());
    }
    return static_cast<int64_t>(h);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = sqlite3_column_text(stmt, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

/// One row of a prefs table as read, with what its checksum says about it.
struct RowRead {
    enum class State { Whole, Unreadable, FailsCheck } state = State::Unreadable;
    std::string key;
    bool hasKey = false;
    std::variant<int, std::string> value;
};

/// Reads the current row of a statement over (key, kind, ival, sval, sum).
RowRead readRow(sqlite3_stmt* stmt, bool checked) {
    RowRead r;
    r.hasKey = sqlite3_column_type(stmt, 0) == SQLITE_TEXT;
    if (r.hasKey) r.key = columnText(stmt, 0);
    int kind = sqlite3_column_int(stmt, 1);
    bool hasSum = sqlite3_column_type(stmt, 4) == SQLITE_INTEGER;
    sqlite3_int64 sum = sqlite3_column_int64(stmt, 4);
    bool readable = false;
    int64_t ival = 0;
    std::string sval;
    if (r.hasKey && sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
        if (kind == kKindInt && sqlite3_column_type(stmt, 2) == SQLITE_INTEGER) {
            ival = sqlite3_column_int64(stmt, 2);
            readable = ival >= INT32_MIN && ival <= INT32_MAX;
            if (readable) r.value = static_cast<int>(ival);
        } else if (kind == kKindString && sqlite3_column_type(stmt, 3) == SQLITE_TEXT) {
            sval = columnText(stmt, 3);
            readable = true;
            r.value = sval;
        }
    }
    if (readable && (!checked || (hasSum && sum == rowSum(r.key, kind, ival, sval)))) {
        r.state = RowRead::State::Whole;
    } else if (readable || hasSum) {
        // A row of ours that changed since it was written (a row with no sum and no value this
        // game can read is an old or foreign entry, skipped as before).
        r.state = RowRead::State::FailsCheck;
    }
    return r;
}

/// "<file>.backup-<n>": backup 1 is the newest.
constexpr int kBackupCount = 3;
fs::path backupPath(const fs::path& file, int n) {
    return withSuffix(file, ".backup-" + std::to_string(n));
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
    /// Opens `file` only to read it (no side files are created when there is no room for them).
    /// On Ok, selectAll is ready.
    Health connectReadOnly(const fs::path& file, std::string& why);
    /// A file written before rows had checksums gets the column and a sum for every row it can
    /// read, in one transaction.
    int addSums() const;
    /// Copies the whole database into `dest` (SQLite's backup API), as a plain rollback-journal
    /// file so that it can be read without side files.
    bool copyTo(const fs::path& dest, std::string& why) const;

    bool migrated = false;  // connect() added the checksum column
    bool checked = true;    // rows carry checksums (false: an old file opened read-only)
};

int Store::Db::addSums() const {
    int rc = exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = exec("ALTER TABLE prefs ADD COLUMN sum INTEGER");
    sqlite3_stmt* rows = nullptr;
    sqlite3_stmt* update = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(handle, "SELECT rowid, key, kind, ival, sval FROM prefs", -1, &rows,
                                nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(handle, "UPDATE prefs SET sum = ?1 WHERE rowid = ?2", -1, &update,
                                nullptr);
    while (rc == SQLITE_OK && sqlite3_step(rows) == SQLITE_ROW) {
        if (sqlite3_column_type(rows, 1) != SQLITE_TEXT) continue;
        std::string key = columnText(rows, 1);
        int kind = sqlite3_column_int(rows, 2);
        int64_t sum = 0;
        if (kind == kKindInt && sqlite3_column_type(rows, 3) == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(rows, 3);
            if (v < INT32_MIN || v > INT32_MAX) continue;
            sum = rowSum(key, kind, v, {});
        } else if (kind == kKindString && sqlite3_column_type(rows, 4) == SQLITE_TEXT) {
            sum = rowSum(key, kind, 0, columnText(rows, 4));
        } else {
            continue;  // no value this game can read: it stays without a sum and is skipped
        }
        sqlite3_bind_int64(update, 1, sum);
        sqlite3_bind_int64(update, 2, sqlite3_column_int64(rows, 0));
        rc = run(update);
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(update);
    if (rc == SQLITE_OK) rc = exec("COMMIT");
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(handle)) exec("ROLLBACK");
    return rc;
}

bool Store::Db::copyTo(const fs::path& dest, std::string& why) const {
    std::error_code ec;
    fs::remove(dest, ec);
    for (const char* suffix : kSideSuffixes) fs::remove(withSuffix(dest, suffix), ec);
    sqlite3* out = nullptr;
    int rc =
        sqlite3_open_v2(dest.c_str(), &out,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(out, "main", handle, "main");
        if (b) {
            sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
        }
        rc = sqlite3_errcode(out);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) why = out ? sqlite3_errmsg(out) : "out of memory";
    sqlite3_close_v2(out);
    if (rc != SQLITE_OK) fs::remove(dest, ec);
    return rc == SQLITE_OK;
}

Health Store::Db::connectReadOnly(const fs::path& file, std::string& why) {
    // First as usual (the side files may exist already); then as an unchanging file, which needs
    // no side files at all but does not see a write-ahead log left by a crash.
    std::string uri = "file:" + file.string();
    for (const char* extra : {"", "?immutable=1"}) {
        sqlite3_close_v2(handle);
        handle = nullptr;
        int rc =
            sqlite3_open_v2((uri + extra).c_str(), &handle,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(handle, 1);
            std::string sumColumn;
            rc = queryText("SELECT name FROM pragma_table_info('prefs') WHERE name = 'sum'",
                           sumColumn);
            if (rc == SQLITE_OK && sumColumn.empty()) {
                // An old file: its values are read as they are, without checks.
                rc = prepare("SELECT key, kind, ival, sval, NULL FROM prefs", &selectAll);
                checked = false;
            } else if (rc == SQLITE_OK) {
                rc = prepare(kSelectAll, &selectAll);
            }
        }
        if (rc == SQLITE_OK) return Health::Ok;
        why = error();
    }
    return Health::Failed;
}

Health Store::Db::connect(const fs::path& file, std::string& why) {
    std::error_code ec;
    bool exists = existsNoFollow(file);
    if (exists && fs::is_regular_file(file, ec)) {
        uintmax_t size = fs::file_size(file, ec);
        if (size == 0 && !ec) {
            why = "the file is empty";
            return Health::Damaged;
        }
        // SQLite takes a file too short for its header as a new, empty database and would write
        // over it; anything that does not start with the header is not a store.
        static const char kMagic[16] = "SQLite format 3";  // and its terminating zero
        char head[16] = {};
        std::ifstream in(file, std::ios::binary);
        if (in && !ec &&
            (size < 100 || !in.read(head, sizeof head) ||
             std::memcmp(head, kMagic, sizeof head) != 0)) {
            why = "it is not an SQLite database (" + std::to_string(size) + " bytes)";
            return Health::Damaged;
        }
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
    // The full check, not quick_check: a key index that lost a row passes quick_check, and a
    // save then adds a second row for the key that the next start may read in place of the new
    // value. The store is a few dozen rows, so the full check costs nothing.
    std::string text;
    rc = queryText("PRAGMA integrity_check", text);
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
    bool needsSums = false;
    if (!prefs.empty()) {
        // Only a prefs table of another layout makes our statements fail to compile.
        sqlite3_stmt* probe = nullptr;
        rc = prepare(kProbeLayout, &probe);
        sqlite3_finalize(probe);
        if ((rc & 0xff) == SQLITE_ERROR) {
            why = "its prefs table has another layout (" + error() + ")";
            return Health::Damaged;
        }
        if (rc != SQLITE_OK) return failure(rc, "reading its layout", why);
        std::string sumColumn;
        rc = queryText("SELECT name FROM pragma_table_info('prefs') WHERE name = 'sum'", sumColumn);
        if (rc != SQLITE_OK) return failure(rc, "reading its layout", why);
        needsSums = sumColumn.empty();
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
    if (needsSums) {
        rc = addSums();
        if (rc != SQLITE_OK) return failure(rc, "adding checksums to it", why);
        migrated = true;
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
    // Past a file-size limit (ulimit -f) the kernel would kill the game at the first long write;
    // ignored, the write fails and the save stays pending like any failed save.
    static const bool ignoreFileSizeSignal = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignoreFileSizeSignal;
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
        if (!savingPaused_)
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
            sqlite3_bind_int64(db.upsert, 5, rowSum(key, kKindInt, *i, {}));
        } else {
            const std::string& s = std::get<std::string>(found->second);
            sqlite3_bind_int(db.upsert, 2, kKindString);
            sqlite3_bind_null(db.upsert, 3);
            sqlite3_bind_text(db.upsert, 4, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            sqlite3_bind_int64(db.upsert, 5, rowSum(key, kKindString, 0, s));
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
    // The second round opens the fresh (or restored) file that replaced a damaged one.
    bool salvaged = false;  // values read from a file that broke, to be written at once
    for (int round = 0; round < 2; ++round) {
        auto db = std::make_unique<Db>();
        std::string why;
        Health health = db->connect(file_, why);
        if (health == Health::Ok) {
            db_ = std::move(db);
            if (db_->migrated)
                Log::line("Store: " + file_.string() +
                          " was written by an older version; its values now carry checksums.");
            std::string broke;
            std::vector<std::string> failed = loadAll(round == 0 ? &broke : nullptr);
            if (!broke.empty()) {
                // The file passed its check but breaks while it is read: it is damaged after
                // all, and saving into it would be saving into a file the next start moves
                // aside. The whole values read before the break are kept over the backup's
                // and written into the file that replaces it.
                for (const auto& entry : values_) changed_.insert(entry.first);
                salvaged = !values_.empty();
                db_.reset();
                fs::path movedTo;
                std::string moveError;
                if (!moveAside(movedTo, moveError)) {
                    Log::line("Store: " + file_.string() + " is damaged (" + broke +
                              ") and could not be moved aside (" + moveError +
                              "); values are kept in memory.");
                    return;
                }
                std::string from = restoreNewestBackup();
                Log::line("Store: " + file_.string() + " is damaged (it broke while being read: " +
                          broke + "); moved it to " + movedTo.string() + ", kept the " +
                          std::to_string(values_.size()) + " values read before the break" +
                          (from.empty() ? " in a fresh store."
                                        : " and took the rest from the backup " + from + "."));
                continue;
            }
            if (salvaged) writeChanges();
            if (!failed.empty()) repairFromBackups(failed);
            makeBackup();
            if (savingPaused_) {
                savingPaused_ = false;
                Log::line("Store: saving to " + file_.string() + " works again.");
            }
            return;
        }
        db.reset();  // close the file before moving it
        if (health == Health::Failed) {
            openReadOnly(why);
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
        std::string from = restoreNewestBackup();
        Log::line("Store: " + file_.string() + " is damaged (" + why + "); moved it to " +
                  movedTo.string() +
                  (from.empty() ? " and started a fresh store."
                                : " and restored the store from the backup " + from + "."));
    }
    Log::line("Store: a fresh store at " + file_.string() +
              " could not be opened either; values are kept in memory.");
}

void Store::openReadOnly(const std::string& why) {
    // The file may be whole and only unwritable (a disk without room for the side files, a
    // read-only folder): its values are still the player's, so they are read and shown, and
    // changes wait in memory until a save can write them.
    if (!loaded_ && existsNoFollow(file_)) {
        auto db = std::make_unique<Db>();
        std::string readWhy;
        if (db->connectReadOnly(file_, readWhy) == Health::Ok) {
            db_ = std::move(db);
            std::vector<std::string> failed = loadAll();
            db_.reset();
            if (!failed.empty())
                Log::line("Store: " + std::to_string(failed.size()) + " values of " +
                          file_.string() +
                          " failed their check; they read as absent until the file can be "
                          "repaired.");
        }
    }
    pauseSaving("cannot open " + file_.string() + " for writing (" + why + ")");
}

void Store::pauseSaving(const std::string& why) {
    if (savingPaused_) return;
    savingPaused_ = true;
    Log::line("Store: " + why + "; saving is paused. The game goes on with the saved values, " +
              "keeps changes in memory and writes them when it can.");
}

std::vector<std::string> Store::loadAll(std::string* brokeWhy) {
    Db& db = *db_;
    // Keys written (or everything cleared) before the file could be read win over the file.
    bool keepFile = !clearedAll_;
    size_t skipped = 0;
    std::vector<std::string> failed;
    int rc;
    while ((rc = sqlite3_step(db.selectAll)) == SQLITE_ROW) {
        if (!keepFile) continue;
        RowRead row = readRow(db.selectAll, db.checked);
        if (row.state == RowRead::State::Unreadable) {
            ++skipped;
            continue;
        }
        if (changed_.count(row.key) != 0) continue;
        if (row.state == RowRead::State::FailsCheck) {
            failed.push_back(row.key);
            values_.erase(row.key);
            continue;
        }
        values_.insert_or_assign(std::move(row.key), std::move(row.value));
    }
    std::string why = rc == SQLITE_DONE ? "" : db.error();
    sqlite3_reset(db.selectAll);
    loaded_ = true;
    if (brokeWhy && !why.empty() && meansDamage(rc)) {
        *brokeWhy = why;
        return failed;
    }
    if (skipped != 0) {
        Log::line("Store: " + std::to_string(skipped) + " entries of " + file_.string() +
                  " hold no value this game can read; they read as absent until written again.");
    }
    if (!why.empty()) {
        Log::line("Store: reading " + file_.string() + " stopped early (" + why +
                  "); keys not read yet read as absent.");
    }
    return failed;
}

namespace {

/// The whole rows of a backup file, or nothing when it cannot be read or is damaged. The keys of
/// rows that fail their check go to `failing` when it is given.
std::optional<std::map<std::string, std::variant<int, std::string>>> readBackup(
    const fs::path& file, std::set<std::string>* failing = nullptr) {
    sqlite3* db = nullptr;
    std::optional<std::map<std::string, std::variant<int, std::string>>> out;
    std::string uri = "file:" + file.string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        bool whole =
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW && columnText(check, 0) == "ok";
        sqlite3_finalize(check);
        sqlite3_stmt* rows = nullptr;
        if (whole && sqlite3_prepare_v2(db, kSelectAll, -1, &rows, nullptr) == SQLITE_OK) {
            out.emplace();
            while (sqlite3_step(rows) == SQLITE_ROW) {
                RowRead row = readRow(rows, true);
                if (row.state == RowRead::State::Whole)
                    out->insert_or_assign(std::move(row.key), std::move(row.value));
                else if (failing && row.state == RowRead::State::FailsCheck && row.hasKey)
                    failing->insert(row.key);
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close_v2(db);
    return out;
}

/// The file opened read-only as it is: a store left by a crash keeps its -wal and reads whole;
/// a copy with no side files reads as an unchanging file.
sqlite3* openForCheck(const fs::path& file) {
    for (const char* extra : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        std::string uri = "file:" + file.string() + extra;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK &&
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
                SQLITE_OK)
            return db;
        sqlite3_close_v2(db);
    }
    return nullptr;
}

std::string describeValue(const std::variant<int, std::string>& v) {
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    return "\"" + std::get<std::string>(v) + "\"";
}

}  // namespace

void Store::repairFromBackups(const std::vector<std::string>& failed) {
    std::vector<std::optional<std::map<std::string, Value>>> backups;
    for (int n = 1; n <= kBackupCount; ++n) backups.push_back(readBackup(backupPath(file_, n)));
    bool unknownKey = false;  // a row whose key itself changed
    for (const std::string& key : failed) {
        bool restored = false;
        for (int n = 1; n <= kBackupCount && !restored; ++n) {
            const auto& b = backups[static_cast<size_t>(n - 1)];
            if (!b) continue;
            auto it = b->find(key);
            if (it == b->end()) continue;
            values_.insert_or_assign(key, it->second);
            Log::line("Store: the value of \"" + key + "\" in " + file_.string() +
                      " failed its check; restored it from " + backupPath(file_, n).string() +
                      ", where it reads " + describeValue(it->second) + ".");
            restored = true;
        }
        if (!restored) {
            bool inSomeBackup = false;
            for (const auto& b : backups) inSomeBackup = inSomeBackup || (b && b->count(key));
            unknownKey = unknownKey || !inSomeBackup;
            Log::line("Store: the value of \"" + key + "\" in " + file_.string() +
                      " failed its check and no backup holds it whole; it reads as absent.");
        }
        changed_.insert(key);  // rewritten with its sum, or deleted
    }
    // A damaged key no backup knows was probably one of theirs with its name changed: the
    // newest backup's keys that the file lacks come back.
    if (unknownKey) {
        for (int n = 1; n <= kBackupCount; ++n) {
            const auto& b = backups[static_cast<size_t>(n - 1)];
            if (!b) continue;
            for (const auto& [key, value] : *b) {
                if (values_.count(key) || changed_.count(key)) continue;
                values_.insert_or_assign(key, value);
                changed_.insert(key);
                Log::line("Store: \"" + key + "\" was missing from " + file_.string() +
                          " beside a damaged entry; restored it from " +
                          backupPath(file_, n).string() + ", where it reads " +
                          describeValue(value) + ".");
            }
            break;
        }
    }
    writeChanges();
}

void Store::makeBackup() {
    if (values_.empty() || !db_) return;
    // Only when the values differ from the newest backup's, so the backups stay different saves.
    if (auto newest = readBackup(backupPath(file_, 1)); newest && *newest == values_) return;
    std::error_code ec;
    fs::path fresh = withSuffix(file_, ".backup-new");
    std::string why;
    if (!db_->copyTo(fresh, why)) {
        Log::line("Store: could not write a backup of " + file_.string() + " (" + why +
                  "); the earlier backups are kept.");
        return;
    }
    fs::remove(backupPath(file_, kBackupCount), ec);
    for (int n = kBackupCount - 1; n >= 1; --n) {
        if (existsNoFollow(backupPath(file_, n)))
            fs::rename(backupPath(file_, n), backupPath(file_, n + 1), ec);
    }
    fs::rename(fresh, backupPath(file_, 1), ec);
}

std::string Store::restoreNewestBackup() {
    for (int n = 1; n <= kBackupCount; ++n) {
        fs::path b = backupPath(file_, n);
        if (!readBackup(b)) continue;
        std::error_code ec;
        fs::copy_file(b, file_, fs::copy_options::overwrite_existing, ec);
        if (!ec) return b.string();
    }
    return "";
}

namespace {
// What a listing says of a saved-game file: whether it reads whole, its values and its coins.
void readInto(const fs::path& file, Store::BackupInfo& info) {
    auto rows = readBackup(file);
    if (!rows) return;
    info.whole = true;
    info.values = rows->size();
    auto coins = rows->find("MyCoins");
    if (coins != rows->end() && std::holds_alternative<int>(coins->second))
        info.coins = std::get<int>(coins->second);
}
}  // namespace

std::vector<Store::BackupInfo> Store::backups(const fs::path& file) {
    std::vector<BackupInfo> out;
    for (int n = 1; n <= kBackupCount; ++n) {
        fs::path b = backupPath(file, n);
        if (!existsNoFollow(b)) continue;
        BackupInfo info;
        info.number = n;
        info.file = b;
        std::error_code ec;
        info.written = fs::last_write_time(b, ec);
        readInto(b, info);
        out.push_back(info);
    }
    return out;
}

std::vector<Store::BackupInfo> Store::replacedStores(const fs::path& file) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".replaced-";
    for (const auto& e :
         fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        bool side = false;
        for (const char* suffix : kSideSuffixes) side = side || name.ends_with(suffix);
        if (side) continue;
        std::error_code tec;
        found.emplace_back(fs::last_write_time(e.path(), tec), e.path());
    }
    // Newest first, numbered on from the backups.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::vector<BackupInfo> out;
    for (const auto& [written, path] : found) {
        BackupInfo info;
        info.number = kBackupCount + 1 + static_cast<int>(out.size());
        info.file = path;
        info.written = written;
        readInto(path, info);
        out.push_back(info);
    }
    return out;
}

bool Store::restoreBackup(const fs::path& file, int number, std::string& report) {
    fs::path b;
    std::string label = "backup " + std::to_string(number);
    if (number >= 1 && number <= kBackupCount) {
        b = backupPath(file, number);
    } else {
        for (const BackupInfo& r : replacedStores(file))
            if (r.number == number) b = r.file;
        label = "saved game " + std::to_string(number);
    }
    std::set<std::string> damaged;
    std::optional<std::map<std::string, Value>> rows;
    if (!b.empty()) rows = readBackup(b, &damaged);
    if (!rows) {
        report = "there is no whole backup " + std::to_string(number) + " of " + file.string() +
                 " (cubby --restore-backup lists them)";
        return false;
    }
    // Folding the write-ahead log in first, so that the current values are all read and the kept
    // copy is one whole file.
    if (existsNoFollow(file)) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    std::optional<std::map<std::string, Value>> current;
    if (existsNoFollow(file)) current = readBackup(file);
    // A value the saved game holds whole but the backup holds damaged would read as absent (or
    // come back from another backup) after the restore: that backup is refused.
    std::string lost;
    if (current)
        for (const auto& [key, value] : *current)
            if (damaged.count(key) && !rows->count(key))
                lost += (lost.empty() ? "\"" : ", \"") + key + "\" (" + describeValue(value) + ")";
    if (!lost.empty()) {
        report = label + " is not restored: it holds " + lost +
                 " damaged (failing its check) where " + file.string() +
                 " holds it whole, so restoring would lose it; choose another backup";
        return false;
    }

    // The current file is kept, as a damaged one would be, so that restoring loses nothing.
    std::error_code ec;
    fs::path kept = withSuffix(
        file, ".replaced-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                std::chrono::system_clock::now().time_since_epoch())
                                                .count()));
    const fs::path keptBase = kept;
    for (int n = 1; existsNoFollow(kept); ++n) kept = withSuffix(keptBase, "-" + std::to_string(n));
    if (existsNoFollow(file)) {
        fs::rename(file, kept, ec);
        if (ec) {
            report = "could not move " + file.string() + " aside: " + ec.message();
            return false;
        }
        for (const char* suffix : kSideSuffixes) fs::remove(withSuffix(file, suffix), ec);
    }
    fs::copy_file(b, file, ec);
    if (ec) {
        fs::rename(kept, file, ec);
        report = "could not copy " + b.string() + ": " + ec.message();
        return false;
    }
    // What was restored, value by value, beside what the saved game held.
    report = "restored " + file.string() + " from " + label + " (" + b.filename().string() + "), " +
             std::to_string(rows->size()) + " value" + (rows->size() == 1 ? "" : "s") + ":";
    for (const auto& [key, value] : *rows) {
        report += "\n  " + key + " = " + describeValue(value);
        if (current) {
            auto was = current->find(key);
            if (was == current->end())
                report += " (new)";
            else if (was->second != value)
                report += " (was " + describeValue(was->second) + ")";
        }
    }
    for (const std::string& key : damaged)
        if (!rows->count(key))
            report += "\n  " + key + ": damaged in " + label +
                      "; the next start takes it from the newest backup that holds it whole, "
                      "else it reads as absent";
    if (current)
        for (const auto& [key, value] : *current)
            if (!rows->count(key) && !damaged.count(key))
                report += "\n  " + key + ": removed (it was " + describeValue(value) + "; " +
                          label + " does not hold it)";
    if (existsNoFollow(kept))
        report += "\nThe saved game it replaced is kept as " + kept.string() +
                  " (cubby --restore-backup lists it, to restore it back)";
    return true;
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

std::optional<Store::Values> Store::readChecked(const fs::path& file, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        why = "there is no file " + file.string();
        return std::nullopt;
    }
    char head[16] = {};
    std::ifstream in(file, std::ios::binary);
    static const char kMagic[16] = "SQLite format 3";
    if (!in.read(head, sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0) {
        why = file.string() + " is not a saved game of Cubby's House";
        return std::nullopt;
    }
    sqlite3* db = openForCheck(file);
    if (!db) {
        why = file.string() + " cannot be read";
        return std::nullopt;
    }
    std::optional<Values> out;
    sqlite3_stmt* check = nullptr;
    bool whole = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW && columnText(check, 0) == "ok";
    sqlite3_finalize(check);
    sqlite3_stmt* rows = nullptr;
    if (!whole) {
        why = file.string() + " is damaged";
    } else if (sqlite3_prepare_v2(db, kSelectAll, -1, &rows, nullptr) != SQLITE_OK) {
        why = file.string() + " is not a saved game of Cubby's House";
    } else {
        out.emplace();
        int failed = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            RowRead row = readRow(rows, true);
            if (row.state == RowRead::State::Whole)
                out->insert_or_assign(std::move(row.key), std::move(row.value));
            else
                ++failed;
        }
        if (failed) {
            why = file.string() + " is damaged: " + std::to_string(failed) +
                  (failed == 1 ? " value fails its check" : " values fail their check");
            out.reset();
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close_v2(db);
    return out;
}

}  // namespace cubby
