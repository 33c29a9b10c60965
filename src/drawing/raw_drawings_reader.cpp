/*
 * The first significant character picks the form, and both forms turn each record's DOM element
 * into a JsonDrawData for the sink, or into a message in the report. An array is parsed whole, so
 * one syntax error fails the file before any record reaches the sink. Lines are parsed one by one,
 * so a syntax error costs that line only. When an array fails to parse, a second, On-Demand pass
 * over the same text looks for the place to name in the error.
 */
#include "drawing/raw_drawings_reader.h"

#include <simdjson.h>
#include <cfloat>
#include <cmath>
#include <utility>

#include "drawing/text_place.h"

namespace dom = simdjson::dom;
namespace od = simdjson::ondemand;

namespace {

// [SECTION] One record, from its DOM element. Each failure says what is wrong and where.

class RecordReader {
 public:
  // Empty when the record was read.
  std::string Read(dom::element element, JsonDrawData& out) {
    dom::object object;
    if (element.get_object().get(object)) return "not a JSON object";
    // Members may come in any order, and of a repeated key the last one stands. A missing key
    // leaves the record's default; only the word is required.
    for (dom::key_value_pair member : object) {
      std::string why;
      if (member.key == "key_id") {
        why = ReadId(member.value, out.key_id);
      } else if (member.key == "word") {
        why = ReadText(member.value, out.word);
      } else if (member.key == "countrycode") {
        why = ReadText(member.value, out.countrycode);
      } else if (member.key == "recognized") {
        why = ReadFlag(member.value, out.recognized);
      } else if (member.key == "drawing") {
        why = ReadStrokes(member.value, out.drawing);
      } else {
        continue;
      }
      // Each helper's message starts with its own colon or comma, so the levels join into one
      // path, such as "drawing", stroke 2, list 1: expected numbers only.
      if (!why.empty()) return "\"" + std::string(member.key) + "\"" + why;
    }
    if (out.word.empty()) return "no \"word\"";
    return {};
  }

 private:
  static std::string ReadText(dom::element v, std::string& out) {
    // Null reads as empty text, which for the word then fails the check at the end of Read.
    if (v.is_null()) {
      out.clear();
      return {};
    }
    std::string_view s;
    if (v.get_string().get(s)) return ": expected a string";
    out.assign(s);
    return {};
  }

  // The dataset writes ids as strings; a number is taken as its digits.
  static std::string ReadId(dom::element v, std::string& out) {
    int64_t i = 0;
    uint64_t u = 0;
    // Signed comes first to cover negative ids; unsigned takes those above the signed 64-bit
    // maximum. A fraction fits neither and ends in ReadText's error.
    if (v.get_int64().get(i) == simdjson::SUCCESS) {
      out = std::to_string(i);
    } else if (v.get_uint64().get(u) == simdjson::SUCCESS) {
      out = std::to_string(u);
    } else {
      return ReadText(v, out);
    }
    return {};
  }

  static std::string ReadFlag(dom::element v, bool& out) {
    if (v.is_null()) {
      out = false;
      return {};
    }
    if (v.get_bool().get(out)) return ": expected true or false";
    return {};
  }

  using RawStrokes = std::vector<std::vector<std::vector<float>>>;

  static std::string ReadStrokes(dom::element v, RawStrokes& out) {
    dom::array strokes;
    if (v.get_array().get(strokes)) return ": expected an array of strokes";
    // Drops the strokes of an earlier "drawing" key in the same record.
    out.clear();
    out.reserve(strokes.size());
    size_t index = 0;
    for (dom::element stroke : strokes) {
      // The stroke is filled in place. On failure it stays half read, which does no harm because
      // the callers drop the whole record.
      std::string why = ReadStroke(stroke, out.emplace_back());
      if (!why.empty()) return ", stroke " + std::to_string(index) + why;
      ++index;
    }
    return {};
  }

  static std::string ReadStroke(dom::element v, std::vector<std::vector<float>>& out) {
    dom::array lists;
    if (v.get_array().get(lists)) return ": expected an array of number lists";
    if (lists.size() < 2) return ": expected at least the x and the y list";
    out.reserve(lists.size() < 3 ? 2 : 3);
    size_t index = 0;
    for (dom::element list : lists) {
      // Lists after the time values carry nothing the game keeps.
      if (index == 3) break;
      std::string why = ReadNumbers(list, out.emplace_back());
      if (!why.empty()) return ", list " + std::to_string(index) + why;
      ++index;
    }
    // The size check above guarantees that the x and y lists are both here.
    const size_t n = out[0].size();
    if (out[1].size() != n) return ": x and y lists differ in length";
    // An empty time list passes as having no times: with 5 x values, 0 or 5 times are accepted and
    // 4 are not.
    if (out.size() > 2 && !out[2].empty() && out[2].size() != n) {
      return ": the time list differs in length from x";
    }
    return {};
  }

  static std::string ReadNumbers(dom::element v, std::vector<float>& out) {
    dom::array numbers;
    if (v.get_array().get(numbers)) return ": expected an array of numbers";
    out.reserve(numbers.size());
    for (dom::element n : numbers) {
      double d = 0;
      if (n.get_double().get(d)) return ": expected numbers only";
      // A value such as 1e39 fits a double but not a float, and converting it would be undefined.
      // Written as a negation, the test would refuse NaN as well.
      if (!(std::fabs(d) <= FLT_MAX)) return ": a number is out of float range";
      out.push_back(static_cast<float>(d));
    }
    return {};
  }
};

// [SECTION] Where a JSON text goes wrong. The tree parser only says that it does.

// On-Demand keeps one slot per level and asserts (or overruns) past its maximum depth: the walk
// stops well before it, and reports the text as too deep there.
constexpr int kMaxWalkDepth = 512;

// Reads every value in document order and throws it away, because On-Demand checks a value only
// when it is read. The first error ends the walk at once, leaving the document's position near the
// fault for JsonErrorPlace to pick up.
simdjson::error_code Walk(od::value value, int depth) {
  if (depth > kMaxWalkDepth) return simdjson::DEPTH_ERROR;
  od::json_type type;
  if (auto e = value.type().get(type)) return e;
  switch (type) {
    case od::json_type::array: {
      od::array array;
      if (auto e = value.get_array().get(array)) return e;
      for (auto item : array) {
        od::value v;
        if (auto e = item.get(v)) return e;
        if (auto e = Walk(v, depth + 1)) return e;
      }
      return simdjson::SUCCESS;
    }
    case od::json_type::object: {
      od::object object;
      if (auto e = value.get_object().get(object)) return e;
      for (auto item : object) {
        od::field f;
        std::string_view key;
        if (auto e = std::move(item).get(f)) return e;
        // The key is unescaped only to have its escapes checked.
        if (auto e = f.unescaped_key().get(key)) return e;
        if (auto e = Walk(f.value(), depth + 1)) return e;
      }
      return simdjson::SUCCESS;
    }
    case od::json_type::number: {
      od::number n;
      return value.get_number().get(n);
    }
    case od::json_type::string: {
      std::string_view s;
      return value.get_string().get(s);
    }
    case od::json_type::boolean: {
      bool b = false;
      return value.get_bool().get(b);
    }
    case od::json_type::null: {
      // The type is judged from the first letter, so a misspelt null can land here too; an answer
      // of false is therefore an error.
      bool null = false;
      if (auto e = value.is_null().get(null)) return e;
      return null ? simdjson::SUCCESS : simdjson::INCORRECT_TYPE;
    }
  }
  return simdjson::INCORRECT_TYPE;
}

// Gives an empty string when no place can be found, and the caller then leaves the place out of
// its message.
std::string JsonErrorPlace(const simdjson::padded_string& text) {
  od::parser parser;
  od::document doc;
  if (parser.iterate(text).get(doc)) return {};
  od::value root;
  simdjson::error_code e = doc.get_value().get(root);
  if (!e) e = Walk(root, 1);
  const char* at = nullptr;
  // After a walk without errors, a position that cannot be had means the text was read to its end,
  // so there is nothing to point at. A position that can be had is text left over after the root
  // value.
  if (!e && doc.current_location().get(at)) return {};
  // The offset below is only meaningful for a pointer into this text; one just past its last
  // character still counts.
  if (doc.current_location().get(at) || at < text.data() || at > text.data() + text.size()) {
    return {};
  }
  return TextPlace::At(text, static_cast<size_t>(at - text.data())).ToString();
}

// [SECTION] The two forms

ReadResult<RawDrawingsReader::Report> ReadArray(std::string_view text, std::string_view source,
                                                const RawDrawingsReader::RecordSink& sink) {
  // The parser reads beyond the end of its input, so the text is copied into a buffer with room
  // for that.
  const simdjson::padded_string padded(text);
  // The parser owns the tree, so it has to outlive the root and all elements taken from it.
  dom::parser parser;
  dom::element root;
  if (auto e = parser.parse(padded).get(root)) {
    std::string msg(source);
    const std::string place = JsonErrorPlace(padded);
    if (!place.empty()) msg += ": " + place;
    msg += ": not valid JSON (" + std::string(simdjson::error_message(e)) + ")";
    return ReadResult<RawDrawingsReader::Report>::Fail(std::move(msg));
  }
  dom::array records;
  if (root.get_array().get(records)) {
    return ReadResult<RawDrawingsReader::Report>::Fail(std::string(source) +
                                                       ": expected a JSON array of records");
  }
  RawDrawingsReader::Report report;
  // Counts from 0 and includes skipped records, so a message gives the record's true position in
  // the array.
  size_t index = 0;
  for (dom::element element : records) {
    JsonDrawData record;
    const std::string why = RecordReader().Read(element, record);
    if (why.empty()) {
      ++report.read;
      sink(std::move(record));
    } else {
      report.skipped.push_back(std::string(source) + ": record " + std::to_string(index) + ": " +
                               why);
    }
    ++index;
  }
  return ReadResult<RawDrawingsReader::Report>::Ok(std::move(report));
}

ReadResult<RawDrawingsReader::Report> ReadLines(std::string_view text, std::string_view source,
                                                const RawDrawingsReader::RecordSink& sink) {
  RawDrawingsReader::Report report;
  // One parser and one line buffer serve all lines, saving allocations. Each parse overwrites the
  // previous tree, so a record is copied out of its element before the next line is parsed.
  dom::parser parser;
  std::string line;
  size_t number = 0;
  while (!text.empty()) {
    // Blank lines are counted before they are passed over, so the numbers match those in an
    // editor.
    ++number;
    const size_t end = text.find('\n');
    std::string_view piece = text.substr(0, end);
    // Steps over the line break too: for a break at index 10, 11 characters go. A last line
    // without a break empties the text and ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (piece.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    line.assign(piece);
    // Spare capacity behind the line gives the parser its padding, so it can work on this buffer
    // directly.
    line.reserve(line.size() + simdjson::SIMDJSON_PADDING);
    const std::string where = std::string(source) + ": line " + std::to_string(number) + ": ";
    dom::element element;
    if (auto e = parser.parse(simdjson::padded_string_view(line)).get(element)) {
      report.skipped.push_back(where + "not valid JSON (" + simdjson::error_message(e) + ")");
      continue;
    }
    JsonDrawData record;
    const std::string why = RecordReader().Read(element, record);
    if (why.empty()) {
      ++report.read;
      sink(std::move(record));
    } else {
      report.skipped.push_back(where + why);
    }
  }
  // Bad lines never make this form fail: even with every line skipped the result is ok, with a
  // read count of 0.
  return ReadResult<RawDrawingsReader::Report>::Ok(std::move(report));
}

}  // namespace

ReadResult<RawDrawingsReader::Report> RawDrawingsReader::Read(std::string_view text,
                                                              std::string_view source,
                                                              const RecordSink& sink) {
  // Must come first, as the mark is not white space and would be taken for the character that
  // decides the form.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' byte order mark
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return ReadResult<Report>::Fail(std::string(source) + ": the file is empty");
  }
  // The text goes on with its leading white space, so that places and line numbers still count
  // from the top of the file.
  if (text[first] == '[') return ReadArray(text, source, sink);
  if (text[first] == '{') return ReadLines(text, source, sink);
  return ReadResult<Report>::Fail(std::string(source) + ": " +
                                  TextPlace::At(text, first).ToString() +
                                  ": expected a JSON array of records or one record a line");
}
