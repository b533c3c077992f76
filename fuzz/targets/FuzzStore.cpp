// The store's file on any bytes: opening it (the integrity and row checks, the repair from a
// backup, moving a damaged file aside) never crashes, and a value saved afterwards reads back
// from the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/store/Store.h"

namespace fs = std::filesystem;

namespace {
fs::path folder;

void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cubby::Log::setEcho(std::getenv("CUBBY_FUZZ_VERBOSE") != nullptr);
    // In memory where the machine has it: every save syncs the file, which a disk makes slow.
    std::error_code ec;
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("cubby-fuzz-store-" + std::to_string(::getpid()));
    return 0;
}

// The input is the store file; after a line "--backup--" comes the newest backup.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::string_view in(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kSplit = "\n--backup--\n";
    size_t cut = in.find(kSplit);
    const fs::path file = folder / "store.sqlite3";
    writeFile(file, in.substr(0, cut));
    if (cut != std::string_view::npos)
        writeFile(folder / "store.sqlite3.backup-1", in.substr(cut + kSplit.size()));
    {
        cubby::Store store(file);
        (void)store.entries();
        (void)store.getInt("MyCoins");
        store.setInt("MyCoins", 4321);
        store.setString("previousLoadedLevel", "Gym");
        bool saved = store.save();
        if (saved && !store.savingPaused()) {
            cubby::Store again(file);
            if (again.getInt("MyCoins") != 4321 || again.getString("previousLoadedLevel") != "Gym")
                std::abort();  // a value saved was lost
        }
    }
    (void)cubby::Store::backups(file);
    cubby::Log::takeNew();
    fs::remove_all(folder, ec);
    return 0;
}
