// The program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/simulated_ad_settings.h"
#include "services/pace.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string userDir;
  long frames = -1;  // -1: until the program quits
  std::string scene;
  std::string screenshot;
  double seconds = 0;  // with --screenshot: how long the scene plays first
  std::string country;
  bool lobby = false;  // the menu carries the online lobby client
  std::optional<SimulatedAdSettings> ads;  // --ads: the simulated ad network
  std::string renderer;      // "gpu", "software" or empty: the accelerated one where there is one
  bool renderStats = false;  // with --headless: render every frame offscreen and print its cost
  std::optional<PaceLevel> pace;  // --pace: stored as the pace setting at start

  // Fills `out` or returns a one-line error.
  static std::optional<std::string> Parse(int argc, const char* const* argv, CommandLine& out);
  static const char* Usage();
};
