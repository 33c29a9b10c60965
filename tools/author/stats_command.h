// StatsCommand: `stats FILE`. Words, drawings per word, strokes and points of a drawings file.
#pragma once

#include <string>
#include <vector>

class StatsCommand {
 public:
  static int Run(const std::vector<std::string>& args);
};
