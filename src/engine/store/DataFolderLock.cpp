/*
 * Keeps an exclusive flock on a file inside the folder for as long as its descriptor stays open,
 * so fd_ is both the handle and the record that the lock is held.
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
    // Any earlier lock goes first, so a failed call leaves nothing held.
    release();
    busy_ = false;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (std::filesystem::exists(folder, ec)) {
            whyNot = "the data folder " + folder.string() + " is a file, not a folder";
            return false;
        }
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            whyNot = "cannot make the data folder " + folder.string() + " (" + ec.message() + ")";
            return false;
        }
    }
    std::filesystem::path file = folder / "cubby.lock";
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, which would hold
    // the lock after this process closed its own.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        whyNot = "cannot make " + file.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only this errno means the lock is taken elsewhere.
        busy_ = errno == EWOULDBLOCK;
        whyNot = busy_ ? "another copy of the game is already using " + folder.string()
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
    // Makes a repeated release, such as the destructor's, do nothing.
    fd_ = -1;
}

}  // namespace cubby
