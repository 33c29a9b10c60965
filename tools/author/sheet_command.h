// SheetCommand: `sheet WORD|--all -o FILE.png [--in FILE] [--max N] [--cell PX]`. A contact
// sheet of a drawings file (data/Draws/Drawings.json unless --in), one word a row.
#pragma once

#include <string>
#include <vector>

class SheetCommand {
 public:
  static int Run(const std::vector<std::string>& args);
};
