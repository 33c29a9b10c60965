// ConvertCommand: `convert IN... -o OUT`. Raw drawings files (a JSON array of records, or the
// public dataset's one-record-a-line .ndjson files) into one drawings file, records in input
// order. Unreadable records are reported and skipped; nothing is written when an input cannot
// be read at all or no record is kept, so a slip never replaces a good file with an empty one.
#pragma once

#include <string>
#include <vector>

class ConvertCommand {
 public:
  static int Run(const std::vector<std::string>& args);
};
