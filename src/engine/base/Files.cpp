/*
 * Reads whole files or byte ranges through POSIX descriptors. Both readers take the same path:
 * check the name with isRegularFile, open without blocking, check the opened descriptor again,
 * then read in a loop, since one call may return less than asked. An interrupted call is repeated;
 * another error ends the loop with its text in whyNot.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cubby {
namespace {

bool describeMode(mode_t mode, std::string& whyNot) {
    if (S_ISREG(mode)) return true;
    if (S_ISDIR(mode)) {
        whyNot = "it is a folder, not a file";
    } else if (S_ISFIFO(mode)) {
        whyNot = "it is a pipe, not a file";
    } else if (S_ISSOCK(mode)) {
        whyNot = "it is a socket, not a file";
    } else {
        whyNot = "it is a device, not a file";
    }
    return false;
}

}  // namespace

bool isRegularFile(const std::filesystem::path& path, std::string& whyNot) {
    // Tested first because stat would report an empty name as a missing file.
    if (path.empty()) {
        whyNot = "the file name is empty";
        return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        whyNot = errno == ENOENT ? "there is no such file" : std::string(std::strerror(errno));
        return false;
    }
    return describeMode(st.st_mode, whyNot);
}

bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string& whyNot) {
    if (!isRegularFile(path, whyNot)) return false;
    // Non-blocking, so that a pipe put in the file's place after the check cannot stall us; the
    // descriptor is checked again below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        whyNot = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && describeMode(st.st_mode, whyNot);
    if (ok) {
        // Cleared only once the descriptor has passed its check, so earlier failures leave `out`
        // untouched. A read error later leaves the part that had arrived.
        out.clear();
        // The size is only a hint for the allocation; the loop reads to the actual end, even if
        // the file has grown since.
        out.reserve(static_cast<size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                out.append(buffer, static_cast<size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                whyNot = std::strerror(errno);
                ok = false;
                break;
            }
        }
    }
    ::close(fd);
    return ok;
}

bool readFileRange(const std::filesystem::path& path, uint64_t offset, size_t length, void* out,
                   size_t& got, std::string& whyNot, uint64_t* fileSize) {
    got = 0;
    if (!isRegularFile(path, whyNot)) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        whyNot = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && describeMode(st.st_mode, whyNot);
    // Set before reading, so the caller learns the size even when `offset` lies at or past the end
    // and `got` stays 0.
    if (ok && fileSize) *fileSize = static_cast<uint64_t>(st.st_size);
    auto* to = static_cast<char*>(out);
    while (ok && got < length) {
        // Each round continues where the last one stopped: if 60 of 100 bytes came, the next call
        // asks for 40 at offset + 60.
        ssize_t n = ::pread(fd, to + got, length - got, static_cast<off_t>(offset + got));
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n == 0) {
            // The end of the file is not a failure: the result stays true and `got` shows the
            // shortfall.
            break;
        } else if (errno != EINTR) {
            whyNot = std::strerror(errno);
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace cubby
