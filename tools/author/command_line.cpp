/*
 * Sorts one command's arguments in a single pass into a flag map and a list of plain words, which
 * the value lookups then read. The caller names the flags it accepts, so a misspelt flag fails the
 * parse instead of passing as a word. Numbers are checked when they are asked for, not while
 * parsing.
 */
#include "command_line.h"

#include <charconv>
#include <cstdio>

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              const std::set<std::string>& valued,
                                              const std::set<std::string>& switches,
                                              std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a[0] != '-') {
      line._words.push_back(a);
    } else if (valued.count(a)) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      // The value is consumed even when it starts with '-', and a repeated flag keeps its last
      // value.
      line._flags[a] = args[++i];
    } else if (switches.count(a)) {
      line._flags[a] = "";
    } else {
      error = "unknown flag " + a;
      return std::nullopt;
    }
  }
  return line;
}

std::string CommandLine::Value(const std::string& flag) const {
  auto it = _flags.find(flag);
  return it == _flags.end() ? std::string() : it->second;
}

std::optional<int> CommandLine::Number(const std::string& flag, int fallback, int min,
                                       int max) const {
  if (!Has(flag)) return fallback;
  const std::string v = Value(flag);
  int n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // Parsing stops at the first character that is not a digit, so the end test refuses "12px"; an
  // empty or overflowing value fails through ec.
  if (ec != std::errc() || end != v.data() + v.size() || n < min || n > max) return std::nullopt;
  return n;
}

int CommandLine::Complain(const std::string& line, int status) {
  std::fprintf(stderr, "drawguess-author: %s\n", line.c_str());
  return status;
}

bool CommandLine::WantsHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

int CommandLine::Help(const char* text) {
  std::fputs(text, stdout);
  return 0;
}
