/*
 * Turns one line of UTF-8 from reading order into drawing order. A scan of code point ranges
 * decides whether the line goes through FriBidi at all or is simply copied.
 */
#include "platform/core/bidi.h"

#include <fribidi.h>

#include <vector>

#include "platform/core/utf8.h"

namespace {
// Whole blocks are tested, not letters alone: an Arabic digit such as U+0660 counts too, which
// costs only a FriBidi run.
bool IsRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}
}  // namespace

bool Bidi::HasRightToLeft(std::string_view line) {
  for (char32_t c : Utf8::Split(line))
    if (IsRightToLeft(c)) return true;
  return false;
}

std::string Bidi::Visual(std::string_view line) {
  if (!HasRightToLeft(line)) return std::string(line);
  std::vector<char32_t> logical = Utf8::Split(line);
  std::vector<FriBidiChar> in(logical.begin(), logical.end());
  std::vector<FriBidiChar> out(in.size());
  // Read and written: ON leaves the choice to FriBidi, which stores the resolved direction here.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(in.data(), static_cast<FriBidiStrIndex>(in.size()), &direction, out.data(), nullptr,
                       nullptr, nullptr)) {
    return std::string(line);
  }
  // Shaping may leave joined-away characters as zero-width marks; they draw nothing, so drop them.
  std::vector<char32_t> visual;
  visual.reserve(out.size());
  for (FriBidiChar c : out)
    if (c != 0xFEFF && c != 0x200B) visual.push_back(static_cast<char32_t>(c));
  return Utf8::Join(visual);
}
