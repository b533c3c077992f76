// A copy of the saved game in a file of the grown-up's choosing, and reading one back. The copy
// is a store file of its own, every value with the store's checksum, so a copy that was changed
// or damaged on the way is noticed when it is read: reading refuses it, says why and changes
// nothing. A copy replaces the file only once it is written in full.
#pragma once

#include <filesystem>
#include <string>

namespace cubby {

class Store;

class SaveCopy {
  public:
    /// Writes every value of `store` to `file`. False, and `why`, when it could not.
    static bool write(const Store& store, const std::filesystem::path& file, std::string& why);
    /// Replaces every value of `store` with those of `file` and saves. A file that is not a whole
    /// saved game (missing, not ours, damaged, empty) is refused with `why`; nothing changes.
    /// `values` is how many values were read.
    static bool read(Store& store, const std::filesystem::path& file, std::string& why,
                     size_t* values = nullptr);
};

}  // namespace cubby
