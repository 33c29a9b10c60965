#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<std::string> Parse(std::vector<const char*> args, CommandLine& out) {
  args.insert(args.begin(), "drawguess");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data(), out);
}

TEST(CommandLineTest, SecondsAreBoundedToADay) {
  struct Case {
    const char* value;
    bool ok;
  };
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

}  // namespace
