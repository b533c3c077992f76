/*
 * Guards a folder with a non-blocking exclusive lock on a file inside it. The open descriptor
 * carries the lock, so fd_ is set only once the lock is held.
 */
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cubby {

DataFolderLock::~DataFolderLock() {
    release();
}

bool DataFolderLock::acquire(const std::filesystem::path& folder, std::string& whyNot) {
    // An earlier lock goes first, so a failed acquire() leaves this object holding nothing.
    release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / "cubby.lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
    // lock after the game ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        whyNot = "cannot make " + file.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        whyNot = errno == EWOULDBLOCK
                     ? "another copy of the game is already using " + folder.string()
                     : "cannot lock " + file.string() + " (" + std::strerror(errno) + ")";
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

}  // namespace cubby
