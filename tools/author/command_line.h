// CommandLine: the arguments of one command, split into flags with values and plain words.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CommandLine {
 public:
  // `valued`: flags that take the next argument ("-o"); `switches`: flags without one ("--all").
  // Anything else that starts with '-' is an error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                          const std::set<std::string>& valued,
                                          const std::set<std::string>& switches,
                                          std::string& error);

  bool Has(const std::string& flag) const { return _flags.count(flag) > 0; }
  // Empty when the flag was not given.
  std::string Value(const std::string& flag) const;
  // An integer flag within [min, max]; `fallback` when absent. Nullopt when given but not valid.
  std::optional<int> Number(const std::string& flag, int fallback, int min, int max) const;
  const std::vector<std::string>& Words() const { return _words; }

  // One line on standard error after the program's name; returns `status` (1 failed, 2 misuse).
  static int Complain(const std::string& line, int status);
  // --help or -h among the arguments, wherever it stands.
  static bool WantsHelp(const std::vector<std::string>& args);
  // Prints `text` on standard output; returns 0.
  static int Help(const char* text);

 private:
  std::map<std::string, std::string> _flags;
  std::vector<std::string> _words;
};
