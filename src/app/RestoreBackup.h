// cubby --restore-backup [N]: lists the backups kept beside the saved game, or puts backup N in
// its place (the replaced store is kept beside it). The game must not be running on that folder.
#pragma once

#include "app/AppOptions.h"

namespace cubby {

/// Returns the process's exit code: 0 done, 1 nothing to restore or it failed, 2 the folder is
/// in use.
int runRestoreBackup(const AppOptions& options);

}  // namespace cubby
