/*
 * Prints a failed assertion to stderr and flushes before aborting, since abort need not flush
 * streams.
 */
#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace cubby {

void assertionFailed(const char* condition, const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace cubby
