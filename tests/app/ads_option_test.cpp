/*
 * Checks the text form of the simulated ad settings, first through the parser alone and then
 * through the command line that carries it. Both parsers return an error or nothing, so a false
 * result means success, and both write into the object passed in.
 */
#include "app/ads_option.h"

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

TEST(AdsOption, ReadsNamedSettingsAndKeepsTheRest) {
  SimulatedAdSettings s;
  ASSERT_FALSE(AdsOption::Parse("fill=1,latency=0.5,autoclose=1,init=-1", s));
  EXPECT_EQ(s.fill, 1.0f);
  EXPECT_EQ(s.latency, 0.5f);
  EXPECT_TRUE(s.autoclose);
  // A negative start-up time is accepted here, while a negative latency is among the bad values
  // below.
  EXPECT_EQ(s.init, -1.0f);
  EXPECT_EQ(s.failure, SimulatedAdSettings{}.failure);
  EXPECT_EQ(s.length, SimulatedAdSettings{}.length);
}

TEST(AdsOption, BadValuesAreOneLineAndChangeNothing) {
  const char* bad[] = {"",          "fill",        "fill=2",    "fill=-0.1", "latency=-1",
                       "length=0",  "autoclose=2", "speed=3",   "fill=1,",   "fill=abc",
                       "fill=0.5x", "init=nan",    "failure=1.5"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    SimulatedAdSettings s;
    // Shows up a partial write: "fill=1," would leave 1 here if its first pair were stored before
    // the trailing comma was refused.
    s.fill = 0.25f;
    auto error = AdsOption::Parse(text, s);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->find('\n'), std::string::npos);
    EXPECT_EQ(error->rfind("--ads", 0), 0u);
    EXPECT_EQ(s.fill, 0.25f);
  }
}

TEST(AdsOption, CommandLineTakesTheFlag) {
  const char* good[] = {"drawguess", "--ads", "fill=1,latency=0"};
  CommandLine cmd;
  ASSERT_FALSE(CommandLine::Parse(3, good, cmd));
  ASSERT_TRUE(cmd.ads);
  EXPECT_EQ(cmd.ads->latency, 0.0f);
  const char* missing[] = {"drawguess", "--ads"};
  CommandLine other;
  EXPECT_TRUE(CommandLine::Parse(2, missing, other));
  EXPECT_FALSE(other.ads);
}
}  // namespace
