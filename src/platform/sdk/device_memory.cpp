#include "platform/sdk/device_memory.h"

#include <SDL.h>

namespace {
std::optional<int> gSimulated;
}  // namespace

int DeviceMemory::SystemMemorySizeMB() {
  if (gSimulated) return *gSimulated;
  // SDL reads it from the operating system; no SDL_Init is needed.
  return SDL_GetSystemRAM();
}

void DeviceMemory::SimulateSystemMemorySizeMB(std::optional<int> megabytes) { gSimulated = megabytes; }
