#include "platform/sdk/device_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// SDL's display-less video driver stands in for a screen. Like a virtual X display, it has a mode
// but no refresh rate (0 Hz), so a machine without a real screen reads nothing.
class DeviceScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) _saved = v;
    DeviceScreen::SetRefreshRate(90);
  }
  void TearDown() override {
    if (_saved.empty()) {
      unsetenv("SDL_VIDEODRIVER");
    } else {
      setenv("SDL_VIDEODRIVER", _saved.c_str(), 1);
    }
    DeviceScreen::SetRefreshRate(60);
  }
  std::string _saved;
};

TEST_F(DeviceScreenTest, ADisplayThatGivesNoRateOrNoDisplayKeepsTheRate) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    EXPECT_FALSE(DeviceScreen::ReadDisplay()) << driver;
    EXPECT_EQ(DeviceScreen::RefreshRate(), 90) << driver;
  }
}

}  // namespace
