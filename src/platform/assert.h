// Programmer errors in the game's code: CUBBY_ASSERT(condition, "what the caller must do")
// stops a debug build at a broken invariant (an index out of its table, a call in the wrong
// state) with the file and line; a release build leaves it out. A failure of content, of a
// device or of the store is never asserted: it gets a log line naming the object and the fix,
// and a fallback.
#pragma once

#include "engine/base/Assert.h"
