// The persistent key-value store: integers and strings by key, kept in memory and written back
// to an SQLite file. Reads never touch the disk; save() writes every change since the last save
// in one transaction, so a crash leaves either the old or the new state, never half of one.
// Every row carries a checksum, checked when the file is read; the last few good states are
// kept beside the file as backups ("<file>.backup-1", the newest, to "-3"), and a value that
// fails its check is restored from the newest backup in which it is whole.
// It is used from the main loop only (no locking), and dropping a Store does not save: the app
// saves at scene change, pause and quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace cubby {

class Store {
  public:
    /// A store held only in memory (tests, or the fallback when no file can be opened).
    Store();
    /// Opens or creates the store file. A damaged or unreadable file is moved aside
    /// (to "<file>.damaged-<unix time>") and the newest whole backup, or a fresh store, takes
    /// its place; the log says so. A file that can be read but not written (no room on the disk
    /// for SQLite's side files) is read, and saving is paused until a save can write.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// An absent key, or a key holding a string, reads as `fallback`.
    int getInt(const std::string& key, int fallback = 0) const;
    /// An absent key, or a key holding an integer, reads as `fallback`.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes what changed since the last save in one transaction. Returns false (and logs) when
    /// the file could not be written; the changes stay pending for the next save.
    bool save();
    /// True when there are changes not yet written.
    bool dirty() const;

    /// True while the file cannot be written: changes are kept in memory (said once in the log).
    bool savingPaused() const { return savingPaused_; }

    struct BackupInfo {
        int number = 0;  // 1 is the newest
        std::filesystem::path file;
        std::filesystem::file_time_type written;
        bool whole = false;  // it opens and passes its checks
        size_t values = 0;
        std::optional<int> coins;  // its "MyCoins", when it has one
    };
    /// The backups kept beside `file`, newest first.
    static std::vector<BackupInfo> backups(const std::filesystem::path& file);
    /// The saved games a restore replaced ("<file>.replaced-<time>"), newest first, numbered on
    /// from the backups (4, 5, ...) so that restoreBackup can put one back.
    static std::vector<BackupInfo> replacedStores(const std::filesystem::path& file);
    /// Puts backup `number` (1 to 3, or a replaced saved game from 4 on) in the place of `file`,
    /// which is kept as "<file>.replaced-<time>". Refused when the backup holds damaged a value
    /// that `file` holds whole (restoring would lose it). `report` names every value restored and
    /// what it was, or why not. No store may have the file open.
    static bool restoreBackup(const std::filesystem::path& file, int number, std::string& report);

    using Values = std::map<std::string, std::variant<int, std::string>>;
    /// Every key and its value.
    const Values& values() const { return values_; }
    /// Reads a store file without changing it or its side files: every row must pass its
    /// check. Nothing, and `why`, when the file is not a whole store of this game.
    static std::optional<Values> readChecked(const std::filesystem::path& file, std::string& why);

    /// Every key and its value as text, sorted by key (the developer overlay and tests use it).
    std::vector<std::pair<std::string, std::string>> entries() const;
    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, std::string>;
    struct Db;  // the open SQLite connection and its statements
    void openFile();
    void openReadOnly(const std::string& why);
    void pauseSaving(const std::string& why);
    /// Reads every row; returns the keys whose rows failed their check. `brokeWhy`, when given,
    /// receives why the reading stopped early on a damaged file (it is then not logged here).
    std::vector<std::string> loadAll(std::string* brokeWhy = nullptr);
    void repairFromBackups(const std::vector<std::string>& failed);
    void makeBackup();
    /// Copies the newest whole backup into the file's place; its name, or "" when there is none.
    std::string restoreNewestBackup();
    bool writeChanges();
    /// After the file vanished under us: the next save rewrites the whole store.
    void markEverythingChanged();
    std::string pendingText() const;
    bool moveAside(std::filesystem::path& movedTo, std::string& error) const;
    std::filesystem::path file_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;  // keys written or deleted since the last save
    bool clearedAll_ = false;        // deleteAll() since the last save
    bool loaded_ = false;            // the file's values are in values_ (or there is no file)
    bool savingPaused_ = false;      // the file could be read but not written
};

}  // namespace cubby
