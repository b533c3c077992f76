// The store's costs that the game feels: a save at a scene change (20 changed keys, synced to
// disk), a read from memory, which components do every frame, and the open at start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"

namespace {

/// A store file under /tmp with a game's worth of keys in it, removed afterwards.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = "/tmp/cubby-store-bench-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        store_ = std::make_unique<cubby::Store>(folder_ / "store.sqlite3");
        for (int i = 0; i < 40; ++i) store_->setInt("AnimationKey" + std::to_string(i), 1);
        store_->setInt("MyCoins", 100);
        store_->setInt("Sound", 1);
        store_->setString("previousLoadedLevel", "MainRoom");
        store_->save();
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    cubby::Store& store() { return *store_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<cubby::Store> store_;
};

void BM_SaveTwentyChangedKeys(benchmark::State& state) {
    BenchStore bench;
    cubby::Store& store = bench.store();
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("Changed" + std::to_string(i));
    int n = 0;
    bool ok = true;
    for (auto _ : state) {
        ++n;
        for (const auto& key : keys) store.setInt(key, n);
        ok = store.save() && ok;
    }
    if (!ok) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveTwentyChangedKeys)->Unit(benchmark::kMillisecond);

// Opening the saved game at start (the checks of every row's checksum and, as the values changed
// since the newest backup, a backup: the worst case), then one change saved.
void BM_OpenStoreWithBackup(benchmark::State& state) {
    BenchStore bench;
    std::filesystem::path file = bench.store().file();
    int n = 0;
    for (auto _ : state) {
        {
            cubby::Store s(file);
            s.setInt("MyCoins", ++n);
            s.save();
        }
    }
}
BENCHMARK(BM_OpenStoreWithBackup)->Unit(benchmark::kMillisecond);

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    const cubby::Store& store = bench.store();
    const std::string key = "MyCoins";
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt(key));
}
BENCHMARK(BM_GetInt);

void BM_PlayerPrefsGetInt(benchmark::State& state) {
    BenchStore bench;
    cubby::PlayerPrefs::use(&bench.store());
    const std::string key = "AnimationKey17";
    for (auto _ : state) benchmark::DoNotOptimize(cubby::PlayerPrefs::GetInt(key));
    cubby::PlayerPrefs::use(nullptr);
}
BENCHMARK(BM_PlayerPrefsGetInt);

}  // namespace
