#include "platform/sdk/device_screen.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

void DeviceScreen::SetMetrics(int width, int height, float dpi) {
  _width = width;
  _height = height;
  _dpi = dpi;
}

Rect DeviceScreen::SafeArea() {
  if (_safeAreaSet) return _safeArea;
  return {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

void DeviceScreen::SetSafeArea(const Rect& area) {
  _safeArea = area;
  _safeAreaSet = true;
}

int DeviceScreen::RefreshRate() { return _refreshRate; }

void DeviceScreen::SetRefreshRate(int hertz) {
  if (hertz > 0) _refreshRate = hertz;
}

// The video subsystem is counted: the window opened later initialises it again, and this call's
// share is given back at once.
bool DeviceScreen::ReadDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(std::string("Screen: no display to read the refresh rate from (") +
                 SDL_GetError() + "); aiming at " + std::to_string(_refreshRate) + " Hz");
    return false;
  }
  SDL_DisplayMode mode{};
  const bool known = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!known) {
    Log::Info("Screen: the display does not say its refresh rate; aiming at " +
              std::to_string(_refreshRate) + " Hz");
    return false;
  }
  SetRefreshRate(mode.refresh_rate);
  Log::Info("Screen: the display runs at " + std::to_string(mode.refresh_rate) + " Hz");
  return true;
}

int DeviceScreen::SleepTimeout() { return _sleepTimeout; }

void DeviceScreen::SetSleepTimeout(int timeout) {
  _sleepTimeout = timeout;
  Log::Info(timeout == kNeverSleep ? std::string("Screen: never sleeps while the game runs")
                                   : "Screen: sleep timeout " + std::to_string(timeout));
}
