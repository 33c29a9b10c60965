#include "drawing/drawings_file.h"

#include <simdjson.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "drawing/drawings_file_split.h"
#include "drawing/text_place.h"
#include "platform/core/utf8.h"

namespace od = simdjson::ondemand;

namespace {

// [SECTION] Reading: simdjson On-Demand straight into the table, with no tree in between.

// A whole number of 1 to 4 digits, as nearly every coordinate is, read without a digit loop: stage
// 1 already knows where the token ends, and a loop that stops at a different length each time keeps
// the CPU mispredicting. False for anything else (sign, fraction, leading zero, more digits,
// trailing whitespace); the caller then reads the value in full. What follows the token is left to
// the array's iterator, which refuses anything but ',' or ']'.
bool ReadShortWhole(std::string_view token, uint32_t& value) {
  if constexpr (std::endian::native != std::endian::little) return false;
  const size_t n = token.size();
  if (n - 1 >= 4) return false;
  uint32_t w;
  std::memcpy(&w, token.data(), 4);  // past a short token: what follows or padding, shifted out
  // The token's digits as byte values 0..9, last digit in the top byte, zeros below the first.
  const uint32_t shift = 8 * (4 - static_cast<uint32_t>(n));
  const uint32_t digits = (w ^ 0x30303030u) << shift;
  // A byte is a digit when its high nibble is 0 and adding 6 does not carry into it.
  const uint32_t bad = (digits | (digits + 0x06060606u)) & (0xF0F0F0F0u << shift);
  const uint32_t pairs = digits * 10 + (digits >> 8);  // bytes 0 and 2 hold two-digit numbers
  value = (pairs & 0xFF) * 100 + ((pairs >> 16) & 0xFF);
  // Below the smallest number of n digits means a leading zero, which JSON forbids.
  static constexpr uint32_t kSmallest[5] = {0, 0, 10, 100, 1000};
  return (bad == 0) & (value >= kSmallest[n]);
}

class FileParser {
 public:
  FileParser(std::string_view text, std::string_view source) : _text(text), _source(source) {}

  ReadResult<DrawingsTable> Run(simdjson::padded_string_view input) {
    od::parser parser;
    DrawingsTable table;
    if (auto e = parser.iterate(input).get(_doc)) {
      Fail(e, "a JSON object of words");
    } else {
      _iterating = true;
      if (ReadWords(table) && !AtEnd()) {
        Fail(simdjson::TRAILING_CONTENT, "nothing after the object of words");
      }
    }
    if (!_error.empty()) return ReadResult<DrawingsTable>::Fail(std::move(_error));
    return ReadResult<DrawingsTable>::Ok(std::move(table));
  }

  // One word's list of drawings as a document of its own, for the split reading. False when it
  // does not read; the caller then reads the whole file, which says why.
  bool ReadList(od::parser& parser, simdjson::padded_string_view list, std::vector<DrawData>& out) {
    od::value value;
    if (parser.iterate(list).get(_doc) || _doc.get_value().get(value)) return false;
    _iterating = true;
    return ReadDrawings(value, out) && AtEnd();
  }

 private:
  bool ReadWords(DrawingsTable& table) {
    od::object root;
    if (auto e = _doc.get_object().get(root)) return Fail(e, "a JSON object of words");
    for (auto item : root) {
      od::field field;
      std::string_view word;
      if (auto e = std::move(item).get(field)) return Fail(e, "a word");
      if (auto e = field.unescaped_key().get(word)) return Fail(e, "a word");
      _word.assign(word);
      _drawing = -1, _stroke = -1, _member = {};
      std::vector<DrawData> drawings;
      if (!ReadDrawings(field.value(), drawings)) return false;
      _drawing = -1;
      if (drawings.empty()) return Fail(simdjson::SUCCESS, "at least one drawing");
      if (!table.Insert(_word, std::move(drawings))) {
        return Fail(simdjson::SUCCESS, "each word once; this one is there twice");
      }
    }
    _word.clear();
    return true;
  }

  // This simdjson has no document::at_end(): at the end there is no current location.
  bool AtEnd() {
    const char* at = nullptr;
    return _doc.current_location().get(at) == simdjson::OUT_OF_BOUNDS;
  }

  bool ReadDrawings(od::value value, std::vector<DrawData>& out) {
    od::array array;
    if (auto e = value.get_array().get(array)) return Fail(e, "an array of drawings");
    for (auto item : array) {
      ++_drawing;
      _stroke = -1, _member = {};
      od::object object;
      if (auto e = item.get_object().get(object)) return Fail(e, "a drawing object");
      if (!ReadDrawing(object, out.emplace_back())) return false;
    }
    return true;
  }

  bool ReadDrawing(od::object object, DrawData& d) {
    for (auto item : object) {
      if (auto e = item.error()) return Fail(e, "a member of the drawing");
      // By reference: copying the field out of its result stalls the CPU on store forwarding,
      // which over all the stroke members cost about 8% of the load.
      od::field&& field = std::move(item).value_unsafe();
      const od::raw_json_string key = field.key();
      od::value& v = field.value();
      bool ok = true;
      if (key == "drawing") {
        ok = ReadStrokes(v, d.drawing);
      } else if (key == "key_id") {
        ok = ReadText(v, "key_id", d.key_id);
      } else if (key == "word") {
        ok = ReadText(v, "word", d.word);
      } else if (key == "countrycode") {
        ok = ReadText(v, "countrycode", d.countrycode);
      } else if (key == "recognized") {
        _member = "recognized";
        if (auto e = v.get_bool().get(d.recognized)) ok = Fail(e, "true or false");
      }
      if (!ok) return false;
    }
    _member = {};
    return true;
  }

  bool ReadStrokes(od::value& value, std::vector<StrokeData>& out) {
    od::array array;
    _member = "drawing";
    if (auto e = value.get_array().get(array)) return Fail(e, "an array of strokes");
    // Gathered in a reused list and moved out at the end: one allocation a drawing.
    _strokes.clear();
    for (auto item : array) {
      ++_stroke;
      _member = {};
      od::object object;
      if (auto e = item.get_object().get(object)) return Fail(e, "a stroke object");
      if (!ReadStroke(object, _strokes.emplace_back())) return false;
    }
    out.assign(std::make_move_iterator(_strokes.begin()), std::make_move_iterator(_strokes.end()));
    _stroke = -1;
    return true;
  }

  bool ReadStroke(od::object object, StrokeData& s) {
    for (auto item : object) {
      if (auto e = item.error()) return Fail(e, "a member of the stroke");
      od::field&& field = std::move(item).value_unsafe();  // by reference, as in ReadDrawing
      const od::raw_json_string key = field.key();
      od::value& v = field.value();
      bool ok = true;
      if (key == "x") {
        ok = ReadNumbers(v, "x", s.x, s.y.size());
      } else if (key == "y") {
        ok = ReadNumbers(v, "y", s.y, s.x.size());
      } else if (key == "t") {
        ok = ReadTimes(v, s.t);
      } else if (key == "color") {
        ok = ReadColor(v, s.color);
      }
      if (!ok) return false;
    }
    _member = {};
    return CheckLengths(s);
  }

  // Every consumer walks x and y side by side: unequal lists would read past the end.
  bool CheckLengths(const StrokeData& s) {
    const size_t n = s.x.size();
    if (s.y.size() != n) {
      return Fail(simdjson::SUCCESS, "as many y values as x values (" + std::to_string(n) +
                                         "), not " + std::to_string(s.y.size()));
    }
    if (s.t && !s.t->empty() && s.t->size() != n) {
      return Fail(simdjson::SUCCESS, "no t values or as many as x values (" + std::to_string(n) +
                                         "), not " + std::to_string(s.t->size()));
    }
    return true;
  }

  // `expected`: the length the list must have to match its stroke's other list, 0 if unknown.
  bool ReadNumbers(od::value& value, std::string_view member, std::vector<float>& out,
                   size_t expected) {
    _member = member;
    od::array array;
    if (auto e = value.get_array().get(array)) return Fail(e, "an array of numbers");
    // Each list costs a single allocation of its exact size: read straight into it when its
    // length is known, else gathered in one reused buffer first.
    std::vector<float>& numbers = expected > 0 ? out : _numbers;
    numbers.clear();
    if (expected > 0) numbers.reserve(expected);
    for (auto item : array) {
      od::value v;
      if (auto e = std::move(item).get(v)) return Fail(e, "a number");
      // The short path only looks at the token; the array's iterator steps over it.
      uint32_t small = 0;
      if (ReadShortWhole(v.raw_json_token(), small)) {
        numbers.push_back(static_cast<float>(small));
        continue;
      }
      // A failed integer read leaves the value in place for the general one.
      int64_t whole = 0;
      if (v.get_int64().get(whole) == simdjson::SUCCESS) {
        numbers.push_back(static_cast<float>(whole));
        continue;
      }
      double d = 0;
      if (auto e = v.get_double().get(d)) return Fail(e, "a number");
      if (!(std::fabs(d) <= FLT_MAX)) {
        return Fail(simdjson::SUCCESS, "a number within float range");
      }
      numbers.push_back(static_cast<float>(d));
    }
    if (expected == 0) out.assign(_numbers.begin(), _numbers.end());
    return true;
  }

  bool ReadTimes(od::value& value, std::optional<std::vector<float>>& t) {
    _member = "t";
    bool null = false;
    if (auto e = value.is_null().get(null)) return Fail(e, "an array of numbers or null");
    if (null) {
      t.reset();
      return true;
    }
    if (!t) t.emplace();
    // No length hint: an empty list is allowed here, and its room would be wasted.
    return ReadNumbers(value, "t", *t, 0);
  }

  bool ReadColor(od::value& value, int32_t& color) {
    _member = "color";
    int64_t c = 0;
    if (auto e = value.get_int64().get(c)) return Fail(e, "a whole number");
    if (c < INT32_MIN || c > INT32_MAX) return Fail(simdjson::SUCCESS, "a 32-bit whole number");
    color = static_cast<int32_t>(c);
    return true;
  }

  bool ReadText(od::value& value, std::string_view member, std::string& out) {
    _member = member;
    bool null = false;
    if (auto e = value.is_null().get(null)) return Fail(e, "a string or null");
    if (null) {
      out.clear();
      return true;
    }
    std::string_view s;
    if (auto e = value.get_string().get(s)) return Fail(e, "a string or null");
    out.assign(s);
    return true;
  }

  // `code` SUCCESS: the JSON is sound but does not say what a drawings file must.
  bool Fail(simdjson::error_code code, const std::string& expected) {
    std::string msg(_source);
    // simdjson finds a file cut short before reading any of it, so its place is the start; the
    // real place is where the text stops.
    const bool cutShort =
        code == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || code == simdjson::UNCLOSED_STRING;
    msg += ": " + (cutShort ? EndPlace() : Place()) + ": ";
    const std::string where = Where();
    if (!where.empty()) msg += where + ": ";
    if (code == simdjson::SUCCESS || code == simdjson::INCORRECT_TYPE ||
        code == simdjson::TRAILING_CONTENT) {
      msg += "expected " + expected;
    } else if (code == simdjson::NUMBER_OUT_OF_RANGE || code == simdjson::NUMBER_ERROR) {
      msg += "expected " + expected + " (" + simdjson::error_message(code) + ")";
    } else {
      msg += "not valid JSON (" + std::string(simdjson::error_message(code)) + ")";
    }
    _error = std::move(msg);
    return false;
  }

  std::string Place() {
    const char* at = nullptr;
    // A document that failed to start has no place to ask for.
    if (!_iterating || _doc.current_location().get(at) != simdjson::SUCCESS || at < _text.data() ||
        at > _text.data() + _text.size()) {
      return "at the end";
    }
    return TextPlace::At(_text, static_cast<size_t>(at - _text.data())).ToString();
  }

  std::string EndPlace() const {
    const size_t last = _text.find_last_not_of(" \t\r\n");
    return TextPlace::At(_text, last == std::string_view::npos ? 0 : last + 1).ToString();
  }

  std::string Where() const {
    std::string w;
    if (_word.empty() && _drawing < 0) return w;
    w = "word \"" + _word + "\"";
    if (_drawing >= 0) w += ", drawing " + std::to_string(_drawing);
    if (_stroke >= 0) w += ", stroke " + std::to_string(_stroke);
    if (!_member.empty()) w += ", \"" + std::string(_member) + "\"";
    return w;
  }

  std::string_view _text;
  std::string_view _source;
  od::document _doc;
  bool _iterating = false;
  // Where the reader is, for messages.
  std::string _word;
  long _drawing = -1;
  long _stroke = -1;
  std::string_view _member;
  std::string _error;
  std::vector<float> _numbers;
  std::vector<StrokeData> _strokes;
};

// [SECTION] Reading word by word
//
// A large file of the plain shape DrawingsFileSplit can cut up is read one word's list at a
// time, in place, by parsers sized for the largest list, which stay in the cache: a parser for
// the whole file would hold four bytes of fresh memory per number (twice the file), and on this
// kind of machine touching fresh memory costs more than the parse. The lists are read by a few
// threads at once, each into its own slot, and go into the table in file order afterwards, so
// the table is the same however many threads there are. On one core, below kSplitFrom, the
// whole-file index is small and the split's own scan costs more than it saves; with more, the
// threads win from kShareFrom on (below it, starting them costs more). A text that does not
// split, or a list that does not read, is left to the whole-file reading, so every error reads
// as it always has.
class SplitReader {
 public:
  static constexpr size_t kSplitFrom = 8 << 20;
  static constexpr size_t kShareFrom = 1 << 20;
  // Enough to hide the parse behind the scan and the table's allocations on a phone's big cores.
  static constexpr unsigned kMostThreads = 4;

  // `capacity`: bytes that may be read from text.data(), padding included.
  SplitReader(std::string_view text, size_t capacity) : _text(text), _capacity(capacity) {}

  static unsigned DefaultThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  }

  std::optional<DrawingsTable> Read() {
    const unsigned threads = DefaultThreads();
    if (_text.size() < (threads > 1 ? kShareFrom : kSplitFrom)) return std::nullopt;
    return ReadSplit(threads);
  }

  // Splits whatever its size (tests compare it with the whole-file reading).
  std::optional<DrawingsTable> ReadSplit(unsigned threads) {
    DrawingsFileSplit split(_text);
    DrawingsFileSplit::Word word;
    while (split.Next(word)) _words.push_back(word);
    if (split.failed()) return std::nullopt;
    _lists.resize(_words.size());
    RunWorkers(std::min<size_t>(std::max(threads, 1u), _words.size()));
    if (_failed) return std::nullopt;
    DrawingsTable table;
    for (size_t i = 0; i < _words.size(); ++i) {
      if (!table.Insert(std::string(_words[i].key), std::move(_lists[i]))) return std::nullopt;
    }
    return table;
  }

 private:
  // The calling thread works too; a thread that cannot be started leaves its share to the others.
  void RunWorkers(size_t threads) {
    std::vector<std::thread> pool;
    // Room first: once a thread runs, nothing here may throw past the joins.
    pool.reserve(threads);
    for (size_t k = 1; k < threads; ++k) {
      try {
        pool.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;
      }
    }
    Work();
    for (std::thread& t : pool) t.join();
    if (_thrown) std::rethrow_exception(_thrown);
  }

  // Takes the next unread list until there are none or one has failed.
  void Work() {
    try {
      od::parser parser;
      FileParser reader(_text, {});
      simdjson::padded_string copy;
      for (size_t i; !_failed.load(std::memory_order_relaxed) && (i = _next++) < _words.size();) {
        if (!ReadOne(parser, reader, copy, _words[i], _lists[i])) _failed = true;
      }
    } catch (...) {
      std::lock_guard<std::mutex> lock(_thrownMutex);
      if (!_thrown) _thrown = std::current_exception();
      _failed = true;
    }
  }

  bool ReadOne(od::parser& parser, FileParser& reader, simdjson::padded_string& copy,
               const DrawingsFileSplit::Word& word, std::vector<DrawData>& out) {
    if (!simdjson::validate_utf8(word.key.data(), word.key.size())) return false;
    const size_t length = word.listEnd - word.listBegin;
    if (length > parser.capacity() &&
        parser.allocate(std::max(length, 2 * parser.capacity())) != simdjson::SUCCESS) {
      return false;
    }
    return reader.ReadList(parser, List(word, length, copy), out) && !out.empty();
  }

  // The list where it lies when the text goes on far enough after it to pad it; else a copy.
  simdjson::padded_string_view List(const DrawingsFileSplit::Word& word, size_t length,
                                    simdjson::padded_string& copy) const {
    const char* at = _text.data() + word.listBegin;
    if (word.listEnd + simdjson::SIMDJSON_PADDING <= _capacity)
      return simdjson::padded_string_view(at, length, _capacity - word.listBegin);
    copy = simdjson::padded_string(at, length);
    return copy;
  }

  std::string_view _text;
  size_t _capacity;
  std::vector<DrawingsFileSplit::Word> _words;
  std::vector<std::vector<DrawData>> _lists;  // one slot a word, filled by whichever thread
  std::atomic<size_t> _next{0};
  std::atomic<bool> _failed{false};
  std::mutex _thrownMutex;
  std::exception_ptr _thrown;
};

// [SECTION] Writing

void AppendString(std::string& out, std::string_view raw) {
  const std::string valid = Utf8::IsValid(raw) ? std::string() : Utf8::Valid(raw);
  const std::string_view s = valid.empty() ? raw : std::string_view(valid);
  out.push_back('"');
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (u < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", u);
      out.append(esc);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

void AppendFloat(std::string& out, float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  // JSON has no infinity or NaN; the readers never make them.
  if (ec != std::errc() || !std::isfinite(v)) {
    out.push_back('0');
    return;
  }
  out.append(buffer, end);
}

void AppendFloats(std::string& out, const std::vector<float>& values) {
  out.push_back('[');
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendFloat(out, values[i]);
  }
  out.push_back(']');
}

void AppendStroke(std::string& out, const StrokeData& s) {
  out += "{\"color\":" + std::to_string(s.color) + ",\"x\":";
  AppendFloats(out, s.x);
  out += ",\"y\":";
  AppendFloats(out, s.y);
  out += ",\"t\":";
  if (s.t) {
    AppendFloats(out, *s.t);
  } else {
    out += "null";
  }
  out.push_back('}');
}

void AppendDrawing(std::string& out, const DrawData& d) {
  out += "{\"key_id\":";
  AppendString(out, d.key_id);
  out += ",\"word\":";
  AppendString(out, d.word);
  out += ",\"countrycode\":";
  AppendString(out, d.countrycode);
  out += ",\"timestamp\":";
  AppendFloat(out, d.timestamp);
  out += d.recognized ? ",\"recognized\":true" : ",\"recognized\":false";
  out += ",\"drawing\":[";
  for (size_t i = 0; i < d.drawing.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendStroke(out, d.drawing[i]);
  }
  out += "]}";
}

}  // namespace

ReadResult<DrawingsTable> DrawingsFile::Parse(std::string_view text, std::string_view source) {
  if (std::optional<DrawingsTable> table = SplitReader(text, text.size()).Read())
    return ReadResult<DrawingsTable>::Ok(std::move(*table));
  return ParseWhole(text, source);
}

ReadResult<DrawingsTable> DrawingsFile::ParseSplit(std::string_view text, std::string_view source,
                                                   unsigned threads) {
  if (std::optional<DrawingsTable> table = SplitReader(text, text.size()).ReadSplit(threads))
    return ReadResult<DrawingsTable>::Ok(std::move(*table));
  return ParseWhole(text, source);
}

ReadResult<DrawingsTable> DrawingsFile::ParseWhole(std::string_view text, std::string_view source) {
  const simdjson::padded_string padded(text);
  return FileParser(padded, source).Run(padded);
}

ReadResult<DrawingsTable> DrawingsFile::ParseInPlace(std::string& text, std::string_view source) {
  if (text.capacity() < text.size() + simdjson::SIMDJSON_PADDING) {
    text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
  }
  if (std::optional<DrawingsTable> table = SplitReader(text, text.capacity()).Read())
    return ReadResult<DrawingsTable>::Ok(std::move(*table));
  return FileParser(text, source).Run(simdjson::padded_string_view(text));
}

ReadResult<DrawingsTable> DrawingsFile::Load(const std::string& path) {
  simdjson::padded_string text;
  if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS) {
    return ReadResult<DrawingsTable>::Fail(path + ": cannot be read");
  }
  const std::string_view view(text.data(), text.size());
  if (std::optional<DrawingsTable> table =
          SplitReader(view, text.size() + simdjson::SIMDJSON_PADDING).Read()) {
    return ReadResult<DrawingsTable>::Ok(std::move(*table));
  }
  return FileParser(text, path).Run(text);
}

std::string DrawingsFile::Serialize(const DrawingsTable& table) {
  std::string out = "{";
  bool first = true;
  for (const DrawingsTable::Entry& entry : table) {
    if (!first) out.push_back(',');
    first = false;
    AppendString(out, entry.first);
    out += ":[";
    for (size_t i = 0; i < entry.second.size(); ++i) {
      if (i > 0) out.push_back(',');
      AppendDrawing(out, entry.second[i]);
    }
    out.push_back(']');
  }
  out.push_back('}');
  return out;
}

ReadResult<bool> DrawingsFile::Save(const DrawingsTable& table, const std::string& path) {
  const std::string temp = path + ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    const std::string text = Serialize(table);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    f.close();
    if (!f) {
      std::remove(temp.c_str());
      return ReadResult<bool>::Fail(path + ": cannot be written");
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return ReadResult<bool>::Fail(path + ": cannot be replaced");
  }
  return ReadResult<bool>::Ok(true);
}
