// DeviceScreen: the screen settings the platform owns: its size and density, its refresh rate and
// its sleep timeout.
//
// The size and density are those of the phone the desktop window stands for: 1080 x 1920 pixels at
// 420 dpi (a 5.2-inch phone) until a test or the window driver says otherwise.
//
// Desktop stand-in. The refresh rate is 60 Hz until the window driver (or a test) tells it the
// display's real rate. The sleep timeout is only kept: a desktop's screen saver is the desktop's
// business, so setting it logs what a phone would do. Main thread only.
#pragma once

class DeviceScreen {
 public:
  static constexpr int kNeverSleep = -1;     // the screen stays on while the app runs
  static constexpr int kSystemSetting = -2;  // the device's own timeout

  static int Width() { return _width; }  // pixels
  static int Height() { return _height; }
  static float Dpi() { return _dpi; }  // dots per inch; 0 when the device does not say
  static void SetMetrics(int width, int height, float dpi);

  static int RefreshRate();  // Hz of the current resolution
  static void SetRefreshRate(int hertz);
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);

 private:
  static inline int _width = 1080, _height = 1920;
  static inline float _dpi = 420;
  static inline int _refreshRate = 60;
  static inline int _sleepTimeout = kSystemSetting;
};
