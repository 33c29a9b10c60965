/*
 * Reads the pairs one at a time into a copy of the caller's settings and writes the copy back once
 * all of them have passed. The first bad pair ends the parse with its error text, so a failed call
 * leaves the caller's settings as they were.
 */
#include "app/ads_option.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace AdsOption {
namespace {
bool Number(std::string_view text, float& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The number must fill the whole text: "0.5s" stops at the s and fails. from_chars also accepts
  // "inf" and "nan", which isfinite turns down.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::string Bad(std::string_view pair, const char* why) {
  return "--ads: bad '" + std::string(pair) + "' (" + why + "); expected " + kHelp;
}
}  // namespace

std::optional<std::string> Parse(std::string_view text, SimulatedAdSettings& out) {
  if (text.empty()) return Bad(text, "empty");
  SimulatedAdSettings s = out;
  while (true) {
    const size_t comma = text.find(',');
    // For the last pair comma is npos, and substr then takes all that is left.
    const std::string_view pair = text.substr(0, comma);
    const size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return Bad(pair, "no '='");
    const std::string_view key = pair.substr(0, eq), value = pair.substr(eq + 1);
    float v = 0;
    if (key == "autoclose") {
      if (value == "1" || value == "true") s.autoclose = true;
      else if (value == "0" || value == "false") s.autoclose = false;
      else return Bad(pair, "0 or 1");
    } else if (key == "fill" || key == "failure") {
      if (!Number(value, v) || v < 0 || v > 1) return Bad(pair, "a share from 0 to 1");
      (key == "fill" ? s.fill : s.failure) = v;
    } else if (key == "latency") {
      if (!Number(value, v) || v < 0) return Bad(pair, "seconds, 0 or more");
      s.latency = v;
    } else if (key == "init") {
      if (!Number(value, v)) return Bad(pair, "seconds; below 0 never starts");
      s.init = v;
    } else if (key == "length") {
      if (!Number(value, v) || v <= 0) return Bad(pair, "seconds, more than 0");
      s.length = v;
    } else {
      return Bad(pair, "unknown key");
    }
    if (comma == std::string_view::npos) break;
    // After a trailing comma the text is empty, so the next pass fails with "no '='".
    text.remove_prefix(comma + 1);
  }
  out = s;
  return std::nullopt;
}
}  // namespace AdsOption
