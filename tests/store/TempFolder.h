// Helpers shared by the store tests: a private folder per test, a raw SQLite connection to look at
// a store file behind the Store's back, and a look at what the log said.
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace cubby::test {

/// A fresh folder under /tmp, removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cubby-store-XXXXXX");
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /// Names of the entries in `folder` that start with `prefix`.
    static std::vector<std::string> namesStartingWith(const std::filesystem::path& folder,
                                                      const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        }
        return out;
    }

  private:
    std::filesystem::path path_;
};

/// A plain connection to a store file, as another program would open it.
class RawDb {
  public:
    explicit RawDb(const std::filesystem::path& file) {
        ok_ = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool ok() const { return ok_; }
    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    /// The first column of every row, as text ("NULL" for a null).
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            return {"ERROR: " + std::string(sqlite3_errmsg(db_))};
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            out.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(stmt);
        return out;
    }
    std::string one(const std::string& sql) {
        auto rows = column(sql);
        return rows.empty() ? "" : rows.front();
    }

  private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// Log lines written since the last call that contain every one of `words`.
inline std::vector<std::string> newLogLinesWith(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (const auto& line : Log::takeNew()) {
        bool all = true;
        for (const auto& w : words) all = all && line.find(w) != std::string::npos;
        if (all) out.push_back(line);
    }
    return out;
}

}  // namespace cubby::test
