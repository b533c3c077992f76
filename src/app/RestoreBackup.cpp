/*
 * Lists the backups of the saved game or restores one, without booting the game. It takes the same
 * folder lock as GameSession::boot(), so it cannot run beside a game using that folder. The number
 * in the options chooses: 0 lists, another value goes to Store::restoreBackup.
 */
#include "app/RestoreBackup.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/GameSession.h"
#include "engine/base/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/Store.h"

namespace cubby {
namespace {

// The file's age is carried over to the system clock: a file written 60 s ago becomes the system's
// now minus 60 s. The two "now" calls are a moment apart, which hardly matters for a time shown in
// whole seconds.
std::string localTime(std::filesystem::file_time_type t) {
    // GCC 12 has no clock_cast: both clocks' "now" give the offset.
    auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        t - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
    std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    // The format yields 19 characters for a four-digit year, plus the ending zero.
    char text[32];
    std::tm tm{};
    localtime_r(&tt, &tm);
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

int runRestoreBackup(const AppOptions& options) {
    std::filesystem::path dataDir = options.dataDir.empty()
                                        ? GameSession::defaultDataDir()
                                        : std::filesystem::path(options.dataDir);
    std::filesystem::path file = dataDir / "store.sqlite3";
    DataFolderLock lock;
    std::string why;
    if (!lock.acquire(dataDir, why)) {
        std::fprintf(stderr, "cubby: %s; close the game before restoring a backup.\n", why.c_str());
        return 2;
    }
    auto list = Store::backups(file);
    // A missing number counts as 0, so the dereference in the restore call below is reached just
    // with a value present.
    if (options.restoreBackup.value_or(0) == 0) {
        if (list.empty()) {
            std::printf(
                "No backups of %s yet (one is kept each time the game starts with a "
                "changed saved game).\n",
                file.c_str());
            return 1;
        }
        std::printf("Backups of %s, newest first:\n", file.c_str());
        for (const auto& b : list) {
            std::printf("  %d  %s  ", b.number, localTime(b.written).c_str());
            // The value count and coins are printed for whole backups alone.
            if (!b.whole) {
                std::printf("damaged, cannot be restored\n");
            } else {
                std::printf("%zu value%s", b.values, b.values == 1 ? "" : "s");
                if (b.coins) std::printf(", %d coins", *b.coins);
                std::printf("\n");
            }
        }
        // The hint repeats --data-dir when one was given, so the suggested command acts on the
        // same folder. The temporary string lives until printf returns.
        std::printf("Restore one with: cubby --restore-backup N%s\n",
                    options.dataDir.empty() ? "" : (" --data-dir " + options.dataDir).c_str());
        return 0;
    }
    Log::setEcho(false);
    std::string report;
    bool ok = Store::restoreBackup(file, *options.restoreBackup, report);
    std::printf("%s%s.\n", ok ? "" : "cubby: ", report.c_str());
    return ok ? 0 : 1;
}

}  // namespace cubby
