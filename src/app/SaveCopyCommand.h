// cubby --export-save FILE and --import-save FILE: a copy of the saved game written to a file, or
// the saved game read back from one, the same as the grown-ups' page does. The game must not be
// running on that folder. A copy that is not a whole saved game is refused and changes nothing.
#pragma once

#include "app/AppOptions.h"

namespace cubby {

/// Returns the process's exit code: 0 done, 1 refused or failed, 2 the folder is in use.
int runSaveCopy(const AppOptions& options);

}  // namespace cubby
