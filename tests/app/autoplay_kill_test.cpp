// The whole game killed at random moments: a returning player's folder, the real program playing
// a match with the autoplay robot, SIGKILL at a random instant. After every kill the store passes
// SQLite's integrity check, the next start opens it cleanly, and its coins and total score are
// exactly a state the run booked: the last booking the run's log names, or the one after it (killed
// between the flush and the log line). Every booked state is whole (the match's score comes with its
// prize), so nothing earned is lost, and nothing is spent twice.
//
// The same seed plays the same match whatever the machine's speed, so one complete run from the
// same folder gives the list of bookings every killed run must follow. DG_KILL_COUNT sets the
// number of kills (100 by default; scripts/kill-long.sh runs 1,000).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/player_prefs.h"
#include "platform/storage/prefs_database.h"
#include "progression/preference_keys.h"

namespace fs = std::filesystem;

namespace {

struct Booked {
  int coins = 0;
  int score = 0;
  bool operator==(const Booked&) const = default;
};

std::string Show(const Booked& b) { return std::to_string(b.coins) + "/" + std::to_string(b.score); }

fs::path NewFolder(const std::string& tag) {
  std::string pattern = (fs::temp_directory_path() / ("dg-kill-" + tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Runs the game on `folder`; kills it after `killAfter` seconds of wall time unless it ends first.
// Returns the exit status (-SIGKILL when killed).
int Play(const fs::path& folder, const std::vector<std::string>& extra, double killAfter = -1) {
  std::vector<std::string> args = {DG_GAME_BINARY, "--headless", "--data-dir", DG_DATA_DIR, "--user-dir",
                                   folder.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec: other threads are forking too.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) return -1000;
  if (killAfter >= 0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(killAfter);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ReadFrom(const fs::path& file, size_t offset) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(offset));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t SizeOf(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return ec ? 0 : static_cast<size_t>(size);
}

// The bookings a run wrote to its log, after `offset` (where the run began).
std::vector<Booked> BookingsIn(const fs::path& folder, size_t offset) {
  static const std::regex line(R"(Booked: coins (-?\d+), total score (-?\d+))");
  const std::string text = ReadFrom(folder / "drawguess.log", offset);
  std::vector<Booked> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  return out;
}

std::mutex prefsMutex;  // PlayerPrefs is one store per process

Booked Stored(const fs::path& folder) {
  std::lock_guard lock(prefsMutex);
  PlayerPrefs::Open(folder / PlayerPrefs::kFileName);
  const Booked b{PlayerPrefs::GetInt(PreferenceKeys::_coinsKey, 0), PlayerPrefs::GetInt(PreferenceKeys::_scorePoints, 0)};
  PlayerPrefs::UseMemory();
  return b;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

int KillCount() {
  const char* n = std::getenv("DG_KILL_COUNT");
  return n ? std::max(1, std::atoi(n)) : 100;
}

TEST(AutoplayKillTest, KilledAtRandomMomentsTheStoreKeepsExactlyWhatWasBooked) {
  const fs::path base = NewFolder("base");
  ASSERT_FALSE(base.empty());
  ASSERT_EQ(Play(base, {"--autoplay", "--seed", "3"}), 0) << "a first match makes a returning player";
  const size_t offset = SizeOf(base / "drawguess.log");
  const Booked before = Stored(base);

  // One complete run from that folder: the bookings every killed run follows.
  const fs::path reference = NewFolder("reference");
  CopyFolder(base, reference);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Play(reference, {"--autoplay", "--seed", "11"}), 0);
  const double runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<Booked> states = {before};
  for (const Booked& b : BookingsIn(reference, offset)) states.push_back(b);
  ASSERT_GE(states.size(), 2u) << "the match books its prize and score";
  ASSERT_EQ(Stored(reference), states.back());
  // Every place pays a prize, so a booking that adds the match's score must add its prize too: a
  // store holding one without the other is a kill away.
  for (size_t i = 1; i < states.size(); ++i) {
    if (states[i].score != states[i - 1].score) {
      EXPECT_GT(states[i].coins, states[i - 1].coins) << "the match score was booked without its prize";
    }
  }

  const int kills = KillCount();
  std::atomic<int> next{0};
  std::mutex failuresMutex;
  std::vector<std::string> failures;
  std::atomic<int> landedLate{0};
  auto fail = [&](int i, const std::string& what) {
    std::lock_guard lock(failuresMutex);
    failures.push_back("kill " + std::to_string(i) + ": " + what);
  };
  auto worker = [&](unsigned seed) {
    std::mt19937 random(seed);
    for (int i; (i = next++) < kills;) {
      // Half the kills aim at the last third of the run, where the match is decided and booked.
      std::uniform_real_distribution<double> anywhere(0, runSeconds * 1.05), late(runSeconds * 0.66, runSeconds * 1.05);
      const double at = i % 2 ? late(random) : anywhere(random);
      const fs::path folder = NewFolder("run");
      CopyFolder(base, folder);
      Play(folder, {"--autoplay", "--seed", "11"}, at);

      const std::string check = PrefsDatabase::IntegrityCheck(folder / PlayerPrefs::kFileName);
      if (check != "ok") fail(i, "integrity check: " + check);
      const std::vector<Booked> logged = BookingsIn(folder, offset);
      const size_t k = logged.size();
      if (k >= states.size() || !std::equal(logged.begin(), logged.end(), states.begin() + 1)) {
        fail(i, "the run booked something the complete run did not");
      } else {
        const Booked stored = Stored(folder);
        const bool last = stored == states[k];
        const bool oneMore = k + 1 < states.size() && stored == states[k + 1];
        if (oneMore) ++landedLate;
        if (!last && !oneMore) fail(i, "stored " + Show(stored) + " after booking " + Show(states[k]));
        if (Play(folder, {"--frames", "30"}) != 0) fail(i, "the next start failed");
        if (Stored(folder) != stored) fail(i, "the next start changed the coins or score");
      }
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  };
  const unsigned parallel = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < parallel; ++t) threads.emplace_back(worker, 1234 + t);
  for (std::thread& t : threads) t.join();

  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::printf("%d kills, %zu failures, %d between a flush and its log line\n", kills, failures.size(),
              landedLate.load());
  std::error_code ec;
  fs::remove_all(base, ec);
  fs::remove_all(reference, ec);
}

}  // namespace
