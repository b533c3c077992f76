// Assertions for programmer errors: an invariant a caller broke (an index out of range, a call in
// the wrong state, a component used without its object, a reference used after its target was
// destroyed). A debug build stops at the first one with the file, the line, the condition and
// what the caller should do instead; a release build (NDEBUG) compiles them out.
//
// Content, device and store failures are never asserted: they get a log line that names the
// object and the fix, and a fallback, whatever the build.
//
//   CUBBY_ASSERT(index < size(), "an instrument id comes from the InstrumentId list");
#pragma once

namespace cubby {

/// Says what broke on stderr and stops the program (debug builds).
[[noreturn]] void assertionFailed(const char* condition, const char* what, const char* file,
                                  int line);

}  // namespace cubby

#ifdef NDEBUG
#define CUBBY_ASSERT(condition, what) ((void)sizeof(!(condition)))
#else
#define CUBBY_ASSERT(condition, what) \
    ((condition) ? (void)0 : ::cubby::assertionFailed(#condition, what, __FILE__, __LINE__))
#endif
