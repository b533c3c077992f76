/*
 * Copies a store's values to a separate file and loads them back, going through Store both ways so
 * that rows get and pass its checksums. Writing builds a temporary file, folds its log, reads it
 * back and only then renames it over the target. Reading checks the whole file before it touches
 * the live store.
 */
#include "engine/store/SaveCopy.h"

#include <sqlite3.h>
#include <unistd.h>

#include <system_error>
#include <variant>

#include "engine/base/Log.h"
#include "engine/store/Store.h"

namespace cubby {
namespace fs = std::filesystem;

namespace {

// Appends to the name itself: "a.db" with "-wal" gives "a.db-wal", where operator/ would give a
// path below "a.db".
fs::path withSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

void removeWithSides(const fs::path& p) {
    std::error_code ec;
    for (const char* s : {"", "-wal", "-shm", "-journal"}) fs::remove(withSuffix(p, s), ec);
}

/// One plain file, readable with no side files (the store writes with a write-ahead log).
bool foldLog(const fs::path& p, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    // SQLite can leave the handle null when it has no memory for it; closing null is harmless.
    if (rc != SQLITE_OK) why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

}  // namespace

bool SaveCopy::write(const Store& store, const fs::path& file, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        why = file.string() + " is a folder; name a file";
        return false;
    }
    fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        why = "there is no folder " + folder.string();
        return false;
    }
    // Being in the target's folder lets the final rename replace the file in one step; the process
    // id keeps two running copies apart.
    fs::path part = withSuffix(file, ".part-" + std::to_string(::getpid()));
    removeWithSides(part);
    {
        // The block closes this connection before foldLog, since SQLite can leave write-ahead mode
        // only when no other connection is open.
        Store copy(part);
        for (const auto& [key, value] : store.values()) {
            if (const int* i = std::get_if<int>(&value))
                copy.setInt(key, *i);
            else
                copy.setString(key, std::get<std::string>(value));
        }
        // With no values to copy, save() has nothing pending and returns true, so the paused flag
        // is what shows that the file could not be opened.
        if (copy.savingPaused() || !copy.save()) {
            why = "could not write " + part.string() + " (is the folder writable, the disk full?)";
            removeWithSides(part);
            return false;
        }
    }
    std::string check;
    auto back = foldLog(part, why) ? Store::readChecked(part, check) : std::nullopt;
    if (!back || *back != store.values()) {
        if (why.empty())
            why = "the copy did not read back whole" + (check.empty() ? "" : ": " + check);
        removeWithSides(part);
        return false;
    }
    fs::rename(part, file, ec);
    if (ec) {
        why = "could not put the copy at " + file.string() + ": " + ec.message();
        removeWithSides(part);
        return false;
    }
    return true;
}

bool SaveCopy::read(Store& store, const fs::path& file, std::string& why, size_t* values) {
    auto read = Store::readChecked(file, why);
    if (!read) return false;
    if (read->empty()) {
        why = file.string() + " holds no saved game";
        return false;
    }
    // Each refusal is above this line. The clear and the new values stay pending together, so
    // save() commits them in one transaction.
    store.deleteAll();
    for (const auto& [key, value] : *read) {
        if (const int* i = std::get_if<int>(&value))
            store.setInt(key, *i);
        else
            store.setString(key, std::get<std::string>(value));
    }
    if (values) *values = read->size();
    // A failed save still counts as success, because the values are already live in memory and
    // remain pending.
    if (!store.save())
        Log::line("The saved game read from " + file.string() +
                  " is in use now; writing it to the store is paused (see above).");
    return true;
}

}  // namespace cubby
