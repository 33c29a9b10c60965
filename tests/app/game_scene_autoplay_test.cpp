/*
 * Lets the robot play a whole match on the simulated clock and then audits the report it leaves.
 * The fixture points the report at a string stream before the scene loads, and `Play` runs until
 * the app asks to quit and returns the lines. The test adds up each player's points from the finds
 * and drawings, and holds the running scores, the final ranking, the prize and the coins against
 * its own sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/match_report.h"
#include "app/scenes/presentation_assembly.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "progression/coin_balance.h"
#include "progression/preference_keys.h"

namespace {

constexpr int kLimit = 60;       // the match clock of the Game scene
constexpr int kStartCoins = 20;  // enough for the robot's hints

// A whole autoplay match of the Game scene on the simulated clock, read back from its report.
class GameAutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    CoinBalance::Set(kStartCoins);
    // A fixed seed starts the random generator the same way in every run.
    Random::InitState(7);
    scenes::SetAutoplay(true);
    scenes::RegisterAll(app.scenes());
    MatchReport::sink = &out;
  }
  void TearDown() override {
    // The sink points at a member of this fixture, so it is cleared before that stream is
    // destroyed.
    MatchReport::sink = nullptr;
    scenes::SetAutoplay(false);
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  // Steps one simulated second at a time, for at most 1500, so a match that hangs ends in a failed
  // check. The balance is read once, when the ninth scores line appears: three rounds of three
  // seats.
  std::vector<std::string> Play() {
    app.scenes().LoadScene(scenes::kGame);
    for (int s = 0; s < 1500 && !app.quitRequested(); ++s) {
      app.RunSeconds(1);
      // Hints are paid from the same balance, so the prize is counted from the last turn's end,
      // before the match is decided (the prize is booked then, before the ranking shows).
      if (coinsBeforePrize < 0 && Count(out.str(), "  scores: ") == 9)
        coinsBeforePrize = CoinBalance::Get();
    }
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  App app;
  EventSystem events{&app};
  std::ostringstream out;
  // Negative means not read yet, which keeps `Play` from reading it again after the prize is paid.
  int coinsBeforePrize = -1;

 private:
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(GameAutoplayTest, FullMatchReportAddsUpAndPaysThePrize) {
  const std::vector<std::string> lines = Play();
  ASSERT_TRUE(app.quitRequested()) << "the run did not end at the menu\n" << out.str();

  // `regex_match` needs the whole line to fit, so the two leading spaces matter, and lines that
  // fit no pattern are passed over.
  const std::regex turn(R"(Turn (\d)\.(\d): (.+) draws (\S+))");
  const std::regex find(R"(  (.+) found it at (\d+) s \(\+(\d+)\))");
  const std::regex drew(R"(  (.+) drew \+(\d+))");
  const std::regex scores(R"(  scores: (.*))");
  const std::regex place(R"(  (\d)\. (.+) (\d+))");
  std::smatch m;
  int turns = 0, findsThisTurn = 0, finds = 0, prize = -1, coins = -1;
  std::string localName;
  std::map<std::string, int> totals;
  std::vector<std::pair<std::string, int>> ranking;
  for (const std::string& line : lines) {
    if (std::regex_match(line, m, turn)) {
      // The fifth turn, for example, must read 2.2: (5 - 1) / 3 + 1 = 2 and (5 - 1) % 3 + 1 = 2.
      ++turns;
      findsThisTurn = 0;
      // Every seat draws once a round, in seat order.
      EXPECT_EQ(std::stoi(m[1]), (turns - 1) / 3 + 1) << line;
      EXPECT_EQ(std::stoi(m[2]), (turns - 1) % 3 + 1) << line;
    } else if (std::regex_match(line, m, find)) {
      // A find earns the seconds left, plus 3 for the first of the turn: found first at 12 s gives
      // 60 - 12 + 3 = 51, found second at 20 s gives 40.
      const int expected = kLimit - std::stoi(m[2]) + (findsThisTurn == 0 ? 3 : 0);
      EXPECT_EQ(std::stoi(m[3]), expected) << line;
      totals[m[1]] += std::stoi(m[3]);
      ++findsThisTurn;
      ++finds;
    } else if (std::regex_match(line, m, drew)) {
      // The drawer earns 5 for each find, at most 50, so two finds give 10. This relies on the
      // finds being listed before the drawer's line.
      EXPECT_EQ(std::stoi(m[2]), std::min(5 * findsThisTurn, 50)) << line;
      totals[m[1]] += std::stoi(m[2]);
    } else if (std::regex_match(line, m, scores)) {
      // Each seat's score is what the report's finds and drawings gave it.
      std::istringstream seats(m[1].str());
      for (std::string entry; std::getline(seats, entry, ',');) {
        entry.erase(0, entry.find_first_not_of(' '));
        // Cuts at the last space, because a name may contain spaces itself.
        const size_t cut = entry.find_last_of(' ');
        const std::string name = entry.substr(0, cut);
        if (localName.empty()) localName = name;  // the local seat comes first
        // A seat that has earned nothing yet is not in the map; the lookup adds it with 0, which
        // is the score expected of it.
        EXPECT_EQ(std::stoi(entry.substr(cut + 1)), totals[name]) << line;
      }
    } else if (std::regex_match(line, m, place)) {
      ranking.emplace_back(m[2], std::stoi(m[3]));
    } else if (line.rfind("Prize: ", 0) == 0) {
      // 7 is the length of "Prize: ", and of "Coins: " below.
      prize = std::stoi(line.substr(7));
    } else if (line.rfind("Coins: ", 0) == 0) {
      coins = std::stoi(line.substr(7));
    }
  }
  EXPECT_EQ(turns, 9);
  EXPECT_GT(finds, 9) << "the robot and the bots should find most words";
  ASSERT_EQ(ranking.size(), 3u) << out.str();
  // Equal scores may stand next to each other; only a rise from one place to the next fails.
  for (size_t i = 1; i < ranking.size(); ++i) EXPECT_GE(ranking[i - 1].second, ranking[i].second);
  for (const auto& [name, score] : ranking) EXPECT_EQ(score, totals[name]) << name;

  const auto local = std::find_if(ranking.begin(), ranking.end(),
                                  [&](const auto& r) { return r.first == localName; });
  ASSERT_NE(local, ranking.end()) << localName;
  // The position in the ranking counts from 0, so the winner takes the first entry of the prizes.
  EXPECT_EQ(prize, scenes::kPlacePrizes[local - ranking.begin()]);
  EXPECT_EQ(coins, coinsBeforePrize + prize);
  // The stored balance must agree with the coins the report printed.
  EXPECT_EQ(CoinBalance::Get(), coinsBeforePrize + prize);
}

}  // namespace
