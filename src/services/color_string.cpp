/*
 * Writes a colour as text at Start and parses the edited text back on request, one piece between
 * separators at a time, where one bad piece rejects the whole.
 */
#include "services/color_string.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

namespace {
constexpr std::string_view kOpen = "RGBA(";
constexpr std::string_view kSeparator = ", ";

std::optional<float> Number(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "0.5x" yields 0.5 with `at` short of
  // the end and is refused.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}
}  // namespace

std::string ColorString::ToText(Color c) {
  char text[96];
  std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return text;
}

std::optional<Color> ColorString::FromText(std::string_view text) {
  // At least six characters are needed, or the length below, size - 5 - 1, would wrap round.
  // "RGBA()" passes with an empty inner part, which Number then refuses.
  if (text.size() <= kOpen.size()) return std::nullopt;
  std::string_view inner = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
  std::vector<float> parts;
  for (;;) {
    const size_t cut = inner.find(kSeparator);
    // On the last piece cut is npos, and substr(0, npos) takes all that is left.
    const std::optional<float> value = Number(inner.substr(0, cut));
    if (!value) return std::nullopt;
    parts.push_back(*value);
    if (cut == std::string_view::npos) break;
    inner.remove_prefix(cut + kSeparator.size());
  }
  if (parts.size() != 4) return std::nullopt;
  return Color(parts[0], parts[1], parts[2], parts[3]);
}

void ColorString::Start() { _colorString = ToText(_color); }

void ColorString::ApplyColorString() {
  const std::optional<Color> color = FromText(_colorString);
  if (!color) {
    Log::Warning("ColorString: \"" + _colorString +
                 "\" is not a colour in the RGBA(r, g, b, a) form");
    return;
  }
  _colorB = *color;
  if (_rend) _rend->color = *color;
}
