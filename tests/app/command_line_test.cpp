/*
 * Feeds argument lists to `CommandLine::Parse` and checks which values it takes for the seconds
 * and the pace. An empty result means success; otherwise it holds an error text, which must name
 * the flag at fault.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// `Parse` takes arguments as `main` gets them, so a program name goes in front; `args` is a copy,
// and the caller's list stays unchanged.
std::optional<std::string> Parse(std::vector<const char*> args, CommandLine& out) {
  args.insert(args.begin(), "drawguess");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data(), out);
}

TEST(CommandLineTest, SecondsAreBoundedToADay) {
  struct Case {
    const char* value;
    bool ok;
  };
  // A day is 24 * 60 * 60 = 86400 s, itself allowed. "nan" needs its own case because every
  // ordered comparison with it is false, so a plain range test can let it through.
  const Case cases[] = {{"0", true}, {"2.5", true}, {"86400", true}, {"86400.5", false},
                        {"1e9", false}, {"-1", false}, {"inf", false}, {"nan", false}};
  for (const Case& c : cases) {
    CommandLine cmd;
    const auto error = Parse({"--seconds", c.value}, cmd);
    EXPECT_EQ(!error.has_value(), c.ok) << c.value;
    if (error) {
      EXPECT_NE(error->find("--seconds"), std::string::npos) << *error;
    }
  }
}

TEST(CommandLineTest, PaceTakesOneOfItsThreeNames) {
  struct Case {
    std::vector<const char*> args;
    std::optional<PaceLevel> level;  // none: an error
  };
  // Names must match exactly, including case. On an error `pace` stays empty.
  const Case cases[] = {{{"--pace", "relaxed"}, PaceLevel::Relaxed},
                        {{"--pace", "normal"}, PaceLevel::Normal},
                        {{"--pace", "lively"}, PaceLevel::Lively},
                        {{"--pace", "Relaxed"}, std::nullopt},
                        {{"--pace", "slow"}, std::nullopt},
                        {{"--pace", ""}, std::nullopt},
                        {{"--pace"}, std::nullopt}};
  for (const Case& c : cases) {
    CommandLine cmd;
    const auto error = Parse(c.args, cmd);
    const std::string shown = c.args.size() > 1 ? c.args[1] : "(nothing)";
    EXPECT_EQ(cmd.pace, c.level) << shown;
    EXPECT_EQ(error.has_value(), !c.level.has_value()) << shown;
    if (error) {
      EXPECT_NE(error->find("--pace needs relaxed, normal or lively"), std::string::npos) << *error;
    }
  }
  CommandLine none;
  EXPECT_FALSE(Parse({"--headless"}, none).has_value());
  EXPECT_FALSE(none.pace.has_value()) << "without the flag the stored setting stays";
}

}  // namespace
