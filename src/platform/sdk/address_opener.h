// AddressOpener: opens a web address in the desktop's browser, through its opener (xdg-open).
//
// Only http and https addresses made of printable ASCII with no blanks are passed on, each as the
// one argument of xdg-open started with fork and execvp: no shell ever reads an address, so no
// character in it can change what runs. The opener is started detached (a double fork, the
// middle process reaped at once), so no child is left behind and the game never waits on it.
// Whether the browser really opens is not known; Open reports only that the opener was started.
// Tests switch to recording: addresses are kept instead of opened. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class AddressOpener {
 public:
  static constexpr const char* kOpener = "xdg-open";

  // false, logged, for an address that is refused or an opener that cannot be started.
  static bool Open(std::string_view address);
  static bool IsOpenable(std::string_view address);

  static void SetRecording(bool recording);
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();

 private:
  static bool Launch(const std::string& address);
};
