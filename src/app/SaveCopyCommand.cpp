/*
 * Copies the saved game out to a file or reads one back in, as the options ask. Both directions
 * take the data folder's lock before the store is opened and keep it until the function returns. A
 * file name to export decides for writing a copy; without one the import file is read into the
 * store.
 */
#include "app/SaveCopyCommand.h"

#include <cstdio>

#include "app/GameSession.h"
#include "engine/base/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/SaveCopy.h"
#include "engine/store/Store.h"

namespace cubby {

int runSaveCopy(const AppOptions& options) {
    std::filesystem::path dataDir = options.dataDir.empty()
                                        ? GameSession::defaultDataDir()
                                        : std::filesystem::path(options.dataDir);
    DataFolderLock lock;
    std::string why;
    if (!lock.acquire(dataDir, why)) {
        std::fprintf(stderr, "cubby: %s; close the game first.\n", why.c_str());
        return 2;
    }
    std::filesystem::path file = dataDir / "store.sqlite3";
    const bool exporting = !options.exportSave.empty();
    // Only an export needs a store file beforehand; an import can go into a folder that has none
    // yet.
    if (exporting && !std::filesystem::exists(file)) {
        std::fprintf(stderr, "cubby: there is no saved game in %s yet.\n", dataDir.c_str());
        return 1;
    }
    Store store(file);
    if (exporting) {
        if (!SaveCopy::write(store, options.exportSave, why)) {
            std::fprintf(stderr, "cubby: no copy was written: %s.\n", why.c_str());
            return 1;
        }
        std::printf("Wrote a copy of %s (%zu values) to %s.\n", file.c_str(), store.values().size(),
                    options.exportSave.c_str());
        return 0;
    }
    size_t values = 0;
    if (!SaveCopy::read(store, options.importSave, why, &values)) {
        std::fprintf(stderr, "cubby: the saved game was not changed: %s.\n", why.c_str());
        return 1;
    }
    // The values may have been read well and still not be on disk: a store that is still dirty
    // counts as a failed import.
    if (store.dirty()) {
        std::fprintf(stderr, "cubby: %s could not be written; the saved game was not changed.\n",
                     file.c_str());
        return 1;
    }
    std::printf("Read the saved game (%zu values) from %s into %s.\n", values,
                options.importSave.c_str(), file.c_str());
    return 0;
}

}  // namespace cubby
