// The persistent key-value store: integers and strings by key, kept in memory and written back
// to an SQLite file. Reads never touch the disk; save() writes every change since the last save
// in one transaction, so a crash leaves either the old or the new state, never half of one.
// It is used from the main loop only (no locking), and dropping a Store does not save: the app
// saves at scene change, pause and quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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
    /// (to "<file>.damaged-<unix time>") and a fresh store starts; the log says so.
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

    /// Every key and its value as text, sorted by key (the developer overlay and tests use it).
    std::vector<std::pair<std::string, std::string>> entries() const;
    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, std::string>;
    struct Db;  // the open SQLite connection and its statements
    void openFile();
    void loadAll();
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
};

}  // namespace cubby
