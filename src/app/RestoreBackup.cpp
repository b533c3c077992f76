/*
 * Lists the backups kept for the store file in the data folder, or puts one of them in its place.
 * With no number, or with 0, it only looks: it asks Store for the backups and for the stores that
 * earlier restores replaced, and prints both lists without taking the folder's lock. With any
 * other number it takes the lock first and holds it until Store has tried the restore and its
 * report is printed.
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

std::string localTime(std::filesystem::file_time_type t) {
    // GCC 12 has no clock_cast: both clocks' "now" give the offset.
    auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        t - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
    std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    char text[32];
    std::tm tm{};
    localtime_r(&tt, &tm);
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

void printEntry(const Store::BackupInfo& b) {
    std::printf("  %d  %s  ", b.number, localTime(b.written).c_str());
    // A damaged backup still shows its number and time, but its values and coins are not printed.
    if (!b.whole) {
        std::printf("damaged, cannot be restored\n");
        return;
    }
    std::printf("%zu value%s", b.values, b.values == 1 ? "" : "s");
    // The coins are optional, so the line may end after the values.
    if (b.coins) std::printf(", %d coins", *b.coins);
    std::printf("\n");
}

}  // namespace

int runRestoreBackup(const AppOptions& options) {
    std::filesystem::path dataDir = options.dataDir.empty()
                                        ? GameSession::defaultDataDir()
                                        : std::filesystem::path(options.dataDir);
    std::filesystem::path file = dataDir / "store.sqlite3";
    std::error_code ec;
    // Looking makes nothing: a folder that is not there is not created, nor its lock.
    if (!std::filesystem::is_directory(dataDir, ec)) {
        std::printf("No saved game in %s (the folder does not exist), so no backups.\n",
                    dataDir.c_str());
        return 1;
    }
    // A missing number and 0 both mean "list", so 0 can never reach the restore below.
    if (options.restoreBackup.value_or(0) == 0) {
        auto list = Store::backups(file);
        auto replaced = Store::replacedStores(file);
        if (list.empty() && replaced.empty()) {
            std::printf(
                "No backups of %s yet (one is kept each time the game starts with a "
                "changed saved game).\n",
                file.c_str());
            return 1;
        }
        if (!list.empty()) std::printf("Backups of %s, newest first:\n", file.c_str());
        for (const auto& b : list) printEntry(b);
        if (!replaced.empty()) std::printf("Saved games a restore replaced, newest first:\n");
        for (const auto& b : replaced) printEntry(b);
        // The data folder is repeated in the hint, since without it the suggested command would
        // work on the default folder.
        std::printf("Restore one with: cubby --restore-backup N%s\n",
                    options.dataDir.empty() ? "" : (" --data-dir " + options.dataDir).c_str());
        return 0;
    }
    DataFolderLock lock;
    std::string why;
    if (!lock.acquire(dataDir, why)) {
        std::fprintf(
            stderr, "cubby: %s; %s.\n", why.c_str(),
            lock.busy() ? "close the game before restoring a backup" : "nothing was restored");
        return 2;
    }
    Log::setEcho(false);
    std::string report;
    bool ok = Store::restoreBackup(file, *options.restoreBackup, report);
    // The report is a sentence without its full stop; success goes to stdout, failure to stderr
    // with the program's name before it.
    std::fprintf(ok ? stdout : stderr, "%s%s.\n", ok ? "" : "cubby: ", report.c_str());
    return ok ? 0 : 1;
}

}  // namespace cubby
