// DeviceScreen: the screen settings the platform owns: its refresh rate and its sleep timeout.
//
// Desktop stand-in. The refresh rate is 60 Hz until ReadDisplay asks SDL for the display's real
// rate (the window run does, before the first scene; headless runs keep their fixed step), or a
// test sets one. The sleep timeout is only kept: a desktop's screen saver is the desktop's
// business, so setting it logs what a phone would do. Main thread only.
#pragma once

class DeviceScreen {
 public:
  static constexpr int kNeverSleep = -1;     // the screen stays on while the app runs
  static constexpr int kSystemSetting = -2;  // the device's own timeout

  static int RefreshRate();  // Hz of the current resolution
  static void SetRefreshRate(int hertz);
  // The refresh rate of the first display's current mode, from SDL. False, keeping the rate, when
  // there is no display or it does not say (SDL reports 0 for an unknown rate).
  static bool ReadDisplay();
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);

 private:
  static inline int _refreshRate = 60;
  static inline int _sleepTimeout = kSystemSetting;
};
