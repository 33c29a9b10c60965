// DeviceMemory: how much memory the device has, as the platform reports it.
//
// Reads SDL's figure for the system's RAM. Tests can stand in another figure to try a low-memory
// device. Main thread only.
#pragma once

#include <optional>

class DeviceMemory {
 public:
  // The system's memory in MB (megabytes of 1024 KB); 0 when the platform cannot tell.
  static int SystemMemorySizeMB();
  // Tests: report this figure instead of the real one (nullopt: the real one again).
  static void SimulateSystemMemorySizeMB(std::optional<int> megabytes);
};
