/*
 * Reads and writes the text form of strokes. Read cuts the text at each '%' and hands every cut to
 * a fresh StrokeReader, which takes the points before the first '@' and then the colour. The first
 * failure ends the whole read: the reader keeps the reason and the offending piece as a view into
 * the text, from which Read works out the offset for its message. Write puts the same separators
 * back.
 */
#include "drawing/stroke_string.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// [+-] digits [',' [digits]] or [+-] ',' digits. Checked by hand so that only this form passes:
// from_chars alone would also take exponents, "inf" and "nan".
bool ParseCoordinate(std::string_view piece, float& out) {
  // The sign comes off first, as from_chars takes no '+', and is applied at the end: "-1,5" is
  // parsed as "1.5" and negated.
  const bool negative = !piece.empty() && piece[0] == '-';
  if (!piece.empty() && (piece[0] == '-' || piece[0] == '+')) piece.remove_prefix(1);
  std::string number;
  number.reserve(piece.size());
  bool digits = false, comma = false;
  for (char c : piece) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == ',' && !comma) {
      comma = true;
      c = '.';
    } else {
      return false;
    }
    number.push_back(c);
  }
  // A lone sign or comma ends here; "5," and ",5" go on as "5." and ".5".
  if (!digits) return false;
  float v = 0;
  const char* end = number.data() + number.size();
  auto [stop, ec] = std::from_chars(number.data(), end, v);
  // A value beyond float's range comes back as an error code, so it is refused rather than rounded
  // to infinity.
  if (ec != std::errc() || stop != end || !std::isfinite(v)) return false;
  out = negative ? -v : v;
  return true;
}

// [+-] digits, within 32 bits.
bool ParseColor(std::string_view piece, int32_t& out) {
  if (!piece.empty() && piece[0] == '+') {
    // With the '+' gone from_chars would still accept a minus, so "+-5" has to be refused here.
    piece.remove_prefix(1);
    if (!piece.empty() && piece[0] == '-') return false;
  }
  if (piece.empty() || piece[0] == '+') return false;
  const char* end = piece.data() + piece.size();
  auto [stop, ec] = std::from_chars(piece.data(), end, out);
  return ec == std::errc() && stop == end;
}

void AppendCoordinate(std::string& out, float v) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same float, so
  // finite coordinates survive Write and Read unchanged.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
  if (ec != std::errc()) end = buffer;  // not reached: the largest float takes 39 digits
  for (char* c = buffer; c != end; ++c) out.push_back(*c == '.' ? ',' : *c);
}

std::string Quoted(std::string_view piece) {
  constexpr size_t kShown = 24;
  std::string q = "\"";
  q.append(piece.substr(0, kShown));
  if (piece.size() > kShown) q.append("...");
  return q + "\"";
}

// Reads one stroke. On failure it keeps the reason, the offending piece and the point index.
class StrokeReader {
 public:
  bool Read(std::string_view stroke, StrokeData& out) {
    if (stroke.empty()) return Fail(stroke, "the stroke is empty");
    const size_t at = stroke.find('@');
    if (at == std::string_view::npos) return Fail(stroke, "the stroke has no '@' and colour");
    if (!ReadPoints(stroke.substr(0, at), out)) return false;
    // A colour fault must not be reported under the number of the last point read.
    _point = -1;
    std::string_view color = stroke.substr(at + 1);
    color = color.substr(0, color.find('@'));
    if (!ParseColor(color, out.color)) return Fail(color, "the colour is not a whole number");
    return true;
  }

  const char* why() const { return _why; }
  std::string_view piece() const { return _piece; }
  // -1 when the fault is not in a point.
  long point() const { return _point; }

 private:
  // Points are appended as they are read, so a failure leaves out half filled; Read then drops
  // that stroke.
  bool ReadPoints(std::string_view points, StrokeData& out) {
    for (_point = 0;; ++_point) {
      // A trailing '#' leaves an empty last point, which fails below.
      const size_t hash = points.find('#');
      const std::string_view p = points.substr(0, hash);
      if (p.empty()) return Fail(p, "the point is empty");
      const size_t bar = p.find('|');
      if (bar == std::string_view::npos) return Fail(p, "the point has no '|' and y");
      std::string_view y = p.substr(bar + 1);
      y = y.substr(0, y.find('|'));
      float fx = 0, fy = 0;
      if (!ParseCoordinate(p.substr(0, bar), fx)) return Fail(p.substr(0, bar), "bad x");
      if (!ParseCoordinate(y, fy)) return Fail(y, "bad y");
      out.x.push_back(fx);
      out.y.push_back(fy);
      if (hash == std::string_view::npos) return true;
      points.remove_prefix(hash + 1);
    }
  }

  bool Fail(std::string_view piece, const char* why) {
    _piece = piece;
    _why = why;
    return false;
  }

  const char* _why = "";
  std::string_view _piece;
  long _point = -1;
};

}  // namespace

ReadResult<std::vector<StrokeData>> StrokeString::Read(std::string_view text,
                                                       std::string_view source) {
  std::vector<StrokeData> strokes;
  // Kept before the loop because text moves forward with each stroke, while offsets count from the
  // start of the whole text.
  const char* const base = text.data();
  for (size_t index = 0;; ++index) {
    // Empty text, or a '%' at the end, gives an empty stroke and so an error.
    const size_t percent = text.find('%');
    StrokeReader reader;
    StrokeData stroke;
    if (!reader.Read(text.substr(0, percent), stroke)) {
      std::string msg(source);
      msg += ": stroke " + std::to_string(index);
      if (reader.point() >= 0) msg += ", point " + std::to_string(reader.point());
      msg += " (offset " + std::to_string(reader.piece().data() - base) + "): " + reader.why();
      if (!reader.piece().empty()) msg += " " + Quoted(reader.piece());
      return ReadResult<std::vector<StrokeData>>::Fail(std::move(msg));
    }
    strokes.push_back(std::move(stroke));
    if (percent == std::string_view::npos) break;
    text.remove_prefix(percent + 1);
  }
  return ReadResult<std::vector<StrokeData>>::Ok(std::move(strokes));
}

std::string StrokeString::Write(const std::vector<StrokeData>& strokes) {
  std::string out;
  for (const StrokeData& s : strokes) {
    const size_t points = s.x.size() < s.y.size() ? s.x.size() : s.y.size();
    if (points == 0) continue;
    // Testing out rather than the stroke's index keeps skipped strokes from leaving a stray '%',
    // which Read would reject.
    if (!out.empty()) out.push_back('%');
    for (size_t i = 0; i < points; ++i) {
      if (i > 0) out.push_back('#');
      AppendCoordinate(out, s.x[i]);
      out.push_back('|');
      AppendCoordinate(out, s.y[i]);
    }
    out.push_back('@');
    out += std::to_string(s.color);
  }
  return out;
}
