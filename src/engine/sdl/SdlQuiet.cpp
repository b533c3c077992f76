/*
 * Sends the process's stderr to /dev/null while a QuietLibraries object lives and restores it
 * afterwards, unless verbose is on or the platform has no such descriptors.
 */
#include "engine/sdl/SdlQuiet.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define CUBBY_HAS_FD_REDIRECT 1
#endif

namespace cubby::sdl {
namespace {
bool gVerbose = false;
}  // namespace

void QuietLibraries::setVerbose(bool on) {
    gVerbose = on;
}
bool QuietLibraries::verbose() {
    return gVerbose;
}

std::string QuietLibraries::detail(const std::string& text) {
    return gVerbose && !text.empty() ? " (" + text + ")" : std::string();
}

QuietLibraries::QuietLibraries() {
#ifdef CUBBY_HAS_FD_REDIRECT
    if (gVerbose) return;
    // Text buffered before the silence is written out first, or it would be lost.
    std::fflush(stderr);
    int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0) return;
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0) ::dup2(devNull, STDERR_FILENO);
    ::close(devNull);
#endif
}

QuietLibraries::~QuietLibraries() {
#ifdef CUBBY_HAS_FD_REDIRECT
    if (saved_ < 0) return;
    // Flushed while still redirected, so leftover library text does not appear after the restore.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
#endif
}

}  // namespace cubby::sdl
