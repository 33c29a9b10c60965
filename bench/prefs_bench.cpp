// The preferences store on its SQLite file: the cost of the game's write-then-flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"

namespace fs = std::filesystem;

namespace {

// A store in a fresh temporary folder, pre-filled with `keys` other keys.
class BenchStore {
 public:
  explicit BenchStore(int keys) {
    std::string pattern = (fs::temp_directory_path() / "dg-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    Log::SetConsoleLevel(LogLevel::Warning);
    PlayerPrefs::Open(_dir / PlayerPrefs::kFileName);
    for (int i = 0; i < keys; ++i) PlayerPrefs::SetInt("filler" + std::to_string(i), i);
    PlayerPrefs::Save();
  }
  ~BenchStore() {
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }
  bool ok() const { return PlayerPrefs::isFile(); }

 private:
  fs::path _dir;
};

// One coin change: SetInt and Save, one transaction each.
void BM_SetIntSave(benchmark::State& state) {
  BenchStore store(static_cast<int>(state.range(0)));
  if (!store.ok()) return state.SkipWithError("store did not open");
  int coins = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("coins", ++coins);
    if (!PlayerPrefs::Save()) return state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SetIntSave)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The profile record, about 200 bytes of JSON, written and flushed.
void BM_SetStringSave(benchmark::State& state) {
  BenchStore store(0);
  if (!store.ok()) return state.SkipWithError("store did not open");
  std::string profile(200, 'p');
  int n = 0;
  for (auto _ : state) {
    profile[0] = static_cast<char>('a' + n++ % 26);  // SQLite skips rewriting an unchanged row
    PlayerPrefs::SetString("CurrentPlayer", profile);
    if (!PlayerPrefs::Save()) return state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SetStringSave)->Unit(benchmark::kMicrosecond);

// Reads never touch the file.
void BM_GetInt(benchmark::State& state) {
  BenchStore store(1000);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("filler500"));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
