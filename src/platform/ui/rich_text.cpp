/*
 * Turns label markup into a flat list of styled runs in one pass from left to right. The parser
 * keeps the open styles (a bold count, a stack of colours and a stack of links), and text takes on
 * whatever is open when it is reached. A tag either changes that state or, when it means nothing,
 * is shown as written. Stripping goes through the same parser, so it agrees with the parsed runs;
 * plain text skips the parser and is only split at newlines.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};
// Names must be in lower case here, because the lookup lowers only the text it is given. Values
// are 0xRRGGBB, without alpha.
constexpr NamedColor kNamed[] = {
    {"red", 0xFF0000},     {"blue", 0x0000FF},      {"green", 0x008000},    {"white", 0xFFFFFF},
    {"black", 0x000000},   {"yellow", 0xFFFF00},    {"orange", 0xFFA500},   {"grey", 0x808080},
    {"gray", 0x808080},    {"cyan", 0x00FFFF},      {"aqua", 0x00FFFF},     {"magenta", 0xFF00FF},
    {"fuchsia", 0xFF00FF}, {"lime", 0x00FF00},      {"brown", 0xA52A2A},    {"purple", 0x800080},
    {"navy", 0x000080},    {"teal", 0x008080},      {"maroon", 0x800000},   {"olive", 0x808000},
    {"silver", 0xC0C0C0},  {"lightblue", 0xADD8E6}, {"darkblue", 0x0000A0},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for negative values, which bytes above 127 are where
  // char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  // At least two characters, so that a lone quote isn't taken for both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view h) {
  std::string full;
  if (h.size() == 3 || h.size() == 4) {
    // Each short digit is doubled: F80 becomes FF8800, then FF8800FF once the alpha is added
    // below.
    for (char c : h) full += std::string(2, c);
  } else if (h.size() == 6 || h.size() == 8) {
    full = h;
  } else {
    return std::nullopt;
  }
  if (full.size() == 6) full += "FF";
  uint32_t v = 0;
  for (char c : full) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v << 4 | static_cast<uint32_t>(d);
  }
  return Color::Hex(v, true);
}

// One markup tag, as read between '<' and '>'.
struct Tag {
  std::string name;  // lower case, with a leading '/' for a closing tag
  // A view into the markup with its case kept, so it must not outlive the markup's text.
  std::string_view value;
  bool hasValue = false;
};

Tag ReadTag(std::string_view inside) {
  Tag t;
  const size_t eq = inside.find('=');
  std::string_view name = inside.substr(0, eq);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // Spaces are trimmed again after the slash goes, so "br /" ends up as "br".
  if (name.size() > 1 && name.back() == '/') name.remove_suffix(1);  // <br/>
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  t.name = Lower(name);
  if (eq != std::string_view::npos) {
    t.hasValue = true;
    std::string_view v = inside.substr(eq + 1);
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    t.value = Unquote(v);
  }
  return t;
}

class Parser {
 public:
  explicit Parser(std::string_view s) : _s(s) {}

  RichParse Run() {
    size_t i = 0;
    while (i < _s.size()) {
      const char c = _s[i];
      if (c == '\n') {
        Break();
        ++i;
      } else if (c == '<') {
        i = Tag(i);
      } else {
        // Going byte by byte is enough: Append joins equal styles, and neither '<' nor a newline
        // can occur inside a multi-byte UTF-8 character.
        Append(std::string_view(&_s[i], 1));
        ++i;
      }
    }
    return std::move(_out);
  }

 private:
  // Handles the tag starting at `open`; returns where to go on.
  size_t Tag(size_t open) {
    const size_t close = _s.find('>', open + 1);
    const size_t nextOpen = _s.find('<', open + 1);
    // With no '>' ahead, or another '<' before it, this '<' is plain text. Reading resumes just
    // after it, so a real tag further on still works.
    if (close == std::string_view::npos ||
        (nextOpen != std::string_view::npos && nextOpen < close)) {
      Append("<");
      return open + 1;
    }
    const std::string_view inside = _s.substr(open + 1, close - open - 1);
    if (_noparse) {
      if (Lower(inside) == "/noparse") {
        _noparse = false;
        return close + 1;
      }
      Append("<");
      return open + 1;
    }
    if (!Apply(ReadTag(inside))) {
      Append("<");
      return open + 1;
    }
    return close + 1;
  }

  // False when the tag means nothing here: the caller then shows it as written.
  bool Apply(const ::Tag& t) {
    if (t.hasValue) return ApplyValued(t);
    if (t.name == "b") {
      // A count, not a flag: with two bold tags open, one closing tag still leaves the text bold.
      ++_bold;
    } else if (t.name == "/b" && _bold > 0) {
      --_bold;
    } else if (t.name == "br") {
      Break();
    } else if (t.name == "noparse") {
      _noparse = true;
    } else if (t.name == "/color" && !_colors.empty()) {
      _colors.pop_back();
    } else if (t.name == "/link" && !_links.empty()) {
      _links.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool ApplyValued(const ::Tag& t) {
    if (t.name == "color") {
      auto color = RichText::ParseColor(t.value);
      if (!color) return false;
      _colors.push_back(*color);
      return true;
    }
    if (t.name == "link") {
      // Each opening tag adds its own entry, even for a repeated target, so neighbouring links
      // stay separate runs.
      _out.links.emplace_back(t.value);
      _links.push_back(static_cast<int>(_out.links.size()) - 1);
      return true;
    }
    return false;
  }

  void Break() {
    RichRun r;
    r.lineBreak = true;
    _out.runs.push_back(std::move(r));
  }

  // Extends the last run when the style is the same, so tags that change nothing in the end don't
  // split the text. Only the innermost colour and link count.
  void Append(std::string_view text) {
    const std::optional<Color> color =
        _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back());
    const bool bold = _bold > 0;
    const int link = _links.empty() ? -1 : _links.back();
    if (!_out.runs.empty()) {
      RichRun& last = _out.runs.back();
      if (!last.lineBreak && last.color == color && last.bold == bold && last.link == link) {
        last.text.append(text);
        return;
      }
    }
    _out.runs.push_back({std::string(text), color, bold, link, false});
  }

  std::string_view _s;
  RichParse _out;
  std::vector<Color> _colors;
  std::vector<int> _links;
  int _bold = 0;
  bool _noparse = false;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') return ParseHex(value.substr(1));
  const std::string name = Lower(value);
  for (const NamedColor& n : kNamed)
    if (name == n.name) return Color::Hex(n.rgb);
  return std::nullopt;
}

RichParse RichText::Parse(std::string_view markup) { return Parser(markup).Run(); }

RichParse RichText::Plain(std::string_view text) {
  RichParse out;
  size_t start = 0;
  // The bound includes the end itself for text that ends in a newline: "a\n" gives a run and a
  // break, then one last empty pass that adds nothing and leaves the loop.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string_view line =
        text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (!line.empty()) out.runs.push_back({std::string(line), std::nullopt, false, -1, false});
    if (nl == std::string_view::npos) break;
    RichRun br;
    br.lineBreak = true;
    out.runs.push_back(std::move(br));
    start = nl + 1;
  }
  return out;
}

std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Only '<' can start a tag, so it alone is wrapped; a '>' by itself is already plain text.
    if (c == '<')
      out += "<noparse><</noparse>";
    else
      out += c;
  }
  return out;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  for (const RichRun& r : Parse(markup).runs) out += r.lineBreak ? std::string("\n") : r.text;
  return out;
}
