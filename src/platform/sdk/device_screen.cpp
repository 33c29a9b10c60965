/*
 * Holds the screen's figures in static members: the setters overwrite them and the getters read
 * them back, without touching a real display.
 */
#include "platform/sdk/device_screen.h"

#include <string>

#include "platform/core/log.h"

void DeviceScreen::SetMetrics(int width, int height, float dpi) {
  _width = width;
  _height = height;
  _dpi = dpi;
}

int DeviceScreen::RefreshRate() { return _refreshRate; }

void DeviceScreen::SetRefreshRate(int hertz) {
  // Zero and negative rates are ignored, so the stored rate stays positive.
  if (hertz > 0) _refreshRate = hertz;
}

int DeviceScreen::SleepTimeout() { return _sleepTimeout; }

void DeviceScreen::SetSleepTimeout(int timeout) {
  _sleepTimeout = timeout;
  Log::Info(timeout == kNeverSleep ? std::string("Screen: never sleeps while the game runs")
                                   : "Screen: sleep timeout " + std::to_string(timeout));
}
