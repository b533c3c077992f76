// One game per data folder. Two copies of the game on one store would each keep their own coins
// in memory and overwrite each other's saves, and the second could take the file the first has
// just created (still empty) for a damaged one. The lock is an advisory lock on
// "<folder>/cubby.lock", released by the system when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

namespace cubby {

class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the folder (creating it when needed). False when another process holds it, or the
    /// folder or its lock file cannot be made; `whyNot` then says which, and busy() tells the
    /// first case from the others.
    bool acquire(const std::filesystem::path& folder, std::string& whyNot);
    void release();
    bool held() const { return fd_ >= 0; }
    /// The last acquire() failed because another process holds the folder (not because the
    /// folder cannot be used).
    bool busy() const { return busy_; }

  private:
    int fd_ = -1;
    bool busy_ = false;
};

}  // namespace cubby
