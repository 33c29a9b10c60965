/*
 * Turns catalogue JSON into typed lists of records, refusing the whole text at the first broken
 * rule. A Load function fetches a resource's text and hands it, with its path, to the matching
 * Read function. That goes through ReadList, which parses the text, finds the named list, converts
 * the elements one by one and then checks the records against each other. The helpers extend a
 * place string as they descend and report through Fail, and ReadList turns the resulting Bad into
 * a failed ReadResult. No state is kept between calls.
 */
#include "progression/catalogue_reader.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "progression/json_record.h"

#include "platform/core/log.h"
#include "platform/render/emoji_text.h"
#include "platform/storage/resources.h"

using nlohmann::json;
using namespace json_record;

namespace {




// Non-negative numbers parsed from text are held as unsigned, so they are compared as uint64_t:
// 18446744073709551615 read as int64_t would become -1 and pass the range test. A number written
// as 3.0 is a float to the parser and is refused.
int32_t Int(const json& v, const std::string& place) {
  if (!v.is_number_integer()) Fail(place, "expected an integer");
  const bool fits = v.is_number_unsigned()
                        ? v.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                        : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) Fail(place, "integer out of range");
  return static_cast<int32_t>(v.get<int64_t>());
}

int32_t Int(const json& record, const std::string& place, std::string_view key,
            std::optional<int32_t> fallback = std::nullopt) {
  // The fallback covers only an absent key; a value that is found must still pass the type and
  // range checks above. Without a fallback the key is mandatory.
  const json* v = Find(record, key);
  if (!v) {
    if (!fallback) Fail(At(place, key), "missing");
    return *fallback;
  }
  return Int(*v, At(place, key));
}

// Accepts integers as well as fractions. The fallback is returned without the range test, and
// callers that need a positive or bounded value test the result themselves.
float Number(const json& record, const std::string& place, std::string_view key, float fallback) {
  const json* v = Find(record, key);
  if (!v) return fallback;
  if (!v->is_number()) Fail(At(place, key), "expected a number");
  const double d = v->get<double>();
  // Checked as a double, before narrowing; plus and minus 1e6 themselves are still accepted.
  if (!std::isfinite(d) || std::fabs(d) > 1e6) Fail(At(place, key), "number out of range");
  return static_cast<float>(d);
}

// An absent key reads as false, but a number such as 0 or 1 is an error, not a truth value.
bool Bool(const json& record, const std::string& place, std::string_view key) {
  const json* v = Find(record, key);
  if (!v) return false;
  if (!v->is_boolean()) Fail(At(place, key), "expected true or false");
  return v->get<bool>();
}

std::string Text(const json& v, const std::string& place) {
  if (!v.is_string()) Fail(place, "expected text");
  return v.get<std::string>();
}

std::string Picture(const json& v, const std::string& place) {
  std::string p = Text(v, place);
  // The same test as the public IsPicture, so the reader and outside callers agree on what counts
  // as a picture.
  if (!CatalogueReader::IsPicture(p)) Fail(place, "expected one emoji or a .png path in data/");
  return p;
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which the caller must test before
// using the result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast to unsigned char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
Color ColorOf(const json& v, const std::string& place) {
  const std::string s = Text(v, place);
  // The sizes include the leading '#': 7 for six digits, 9 for eight. The size is tested first, so
  // s[0] is not read from an empty text.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(place, "expected #RRGGBB or #RRGGBBAA");
  uint32_t value = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    const int d = HexDigit(s[i]);
    if (d < 0) Fail(place, "expected #RRGGBB or #RRGGBBAA");
    // Each digit shifts the earlier ones up by four bits: "#FF8000" ends as 0xFF8000. Eight digits
    // fill the 32 bits exactly, so nothing is lost.
    value = value * 16 + static_cast<uint32_t>(d);
  }
  // The flag is true only for the eight-digit form, the one that carries alpha.
  return Color::Hex(value, s.size() == 9);
}

Color ColorOf(const json& record, const std::string& place, std::string_view key, Color fallback) {
  const json* v = Find(record, key);
  return v ? ColorOf(*v, At(place, key)) : fallback;
}

// An absent key and an empty list both give an empty vector; one bad colour fails the read, with
// its index in the place.
std::vector<Color> Colors(const json& record, const std::string& place, std::string_view key) {
  std::vector<Color> colors;
  const json* v = Find(record, key);
  if (!v) return colors;
  if (!v->is_array()) Fail(At(place, key), "expected a list of colours");
  for (size_t i = 0; i < v->size(); ++i) colors.push_back(ColorOf((*v)[i], At(At(place, key), i)));
  return colors;
}

// Returns a reference into doc, so the document must outlive its use. Members of the top object
// other than the key are not checked here.
const json& TopList(const json& doc, std::string_view source, std::string_view key) {
  if (!doc.is_object()) Fail(std::string(source), "expected a JSON object");
  const json& list = Required(doc, std::string(source), key);
  if (!list.is_array()) Fail(At(std::string(source), key), "expected a list");
  return list;
}

// Ids 0..n-1, each once: seats count emojis by id and bots draw frame ids from that range.
void CheckDenseIds(const std::vector<int32_t>& ids, const std::string& place) {
  // With n records, n different ids within 0..n-1 leave no gap, so range and uniqueness are all
  // that needs testing. Ids 2, 0, 1 pass; 0, 1, 3 fail at index 2 because 3 is not below the count
  // of 3.
  std::vector<bool> seen(ids.size(), false);
  for (size_t i = 0; i < ids.size(); ++i) {
    const int32_t id = ids[i];
    // Must come before the lookup in seen, which the id indexes. An empty list never gets here, so
    // ids.size() - 1 cannot wrap.
    if (id < 0 || static_cast<size_t>(id) >= ids.size()) {
      Fail(At(At(place, i), "id"), "expected an id from 0 to " + std::to_string(ids.size() - 1));
    }
    if (seen[static_cast<size_t>(id)]) Fail(At(At(place, i), "id"), "id used twice");
    seen[static_cast<size_t>(id)] = true;
  }
}

FrameRing::Style StyleOf(const json& v, const std::string& place) {
  // Names match exactly, case included. A new style needs its entry here and its name in the error
  // text below.
  static const std::pair<std::string_view, FrameRing::Style> kStyles[] = {
      {"solid", FrameRing::Style::solid},       {"double", FrameRing::Style::doubleRing},
      {"dashed", FrameRing::Style::dashed},     {"dotted", FrameRing::Style::dotted},
      {"gradient", FrameRing::Style::gradient}, {"beads", FrameRing::Style::beads}};
  const std::string s = Text(v, place);
  for (const auto& [name, style] : kStyles)
    if (s == name) return style;
  Fail(place, "unknown style \"" + s + "\" (solid, double, dashed, dotted, gradient, beads)");
}

ParticleSystem::Preset PresetOf(const json& v, const std::string& place) {
  // As with the styles, the error text repeats these names by hand and has to follow changes to
  // the table.
  static const std::pair<std::string_view, ParticleSystem::Preset> kPresets[] = {
      {"confetti", ParticleSystem::Preset::Confetti},
      {"stars", ParticleSystem::Preset::Stars},
      {"sparkles", ParticleSystem::Preset::Sparkles},
      {"fireworks", ParticleSystem::Preset::Fireworks}};
  const std::string s = Text(v, place);
  for (const auto& [name, preset] : kPresets)
    if (s == name) return preset;
  Fail(place, "unknown effect \"" + s + "\" (confetti, stars, sparkles, fireworks)");
}

Skin SkinOf(const json& r, const std::string& place, size_t position) {
  CheckMembers(r, place, {"id", "price", "skin", "lockedSprite", "differentLockedIcon"});
  Skin s;
  s._id = Int(r, place, "id");
  // The position is the index in the list, so the third record must have id 2. This also rules out
  // duplicates, which is why avatars need no check across records.
  if (s._id != static_cast<int32_t>(position)) {
    Fail(At(place, "id"), "expected " + std::to_string(position) + ": avatar ids equal positions");
  }
  s._price = Int(r, place, "price", -1);
  s._skin = Picture(Required(r, place, "skin"), At(place, "skin"));
  s._differentLockedIcon = Bool(r, place, "differentLockedIcon");
  // With the flag set the locked picture is mandatory; without it the picture may be left out, but
  // one that is given still has to be valid.
  if (s._differentLockedIcon) {
    s._lockedSprite = Picture(Required(r, place, "lockedSprite"), At(place, "lockedSprite"));
  } else if (const json* locked = Find(r, "lockedSprite")) {
    s._lockedSprite = Picture(*locked, At(place, "lockedSprite"));
  }
  return s;
}

Frame FrameOf(const json& r, const std::string& place) {
  CheckMembers(r, place, {"id", "price", "frame"});
  Frame f;
  f._id = Int(r, place, "id");
  f._price = Int(r, place, "price", -1);
  // The ring is a nested object, so its errors carry both levels, as in frames[3].frame.width.
  const std::string ringPlace = At(place, "frame");
  const json& ring = Required(r, place, "frame");
  CheckMembers(ring, ringPlace, {"style", "color", "accent", "width"});
  f._frame.style = StyleOf(Required(ring, ringPlace, "style"), At(ringPlace, "style"));
  f._frame.color = ColorOf(Required(ring, ringPlace, "color"), At(ringPlace, "color"));
  // Falls back to the main colour, which therefore has to be read first.
  f._frame.accent = ColorOf(ring, ringPlace, "accent", f._frame.color);
  // The fallback is the value a new Frame starts with, and the range test below applies to it as
  // well.
  f._frame.width = Number(ring, ringPlace, "width", f._frame.width);
  if (f._frame.width <= 0 || f._frame.width > 1) {
    Fail(At(ringPlace, "width"), "expected a fraction of the avatar's radius above 0, at most 1");
  }
  return f;
}

Emoji EmojiOf(const json& r, const std::string& place) {
  CheckMembers(
      r, place,
      {"animationSpeed", "sprites", "colorSwitch", "colorGradient", "colorAnimationSpeed"});
  Emoji e;
  // A member left out keeps the default of a freshly made Emoji; zero and negative speeds are
  // refused, whether given or default.
  e.animationSpeed = Number(r, place, "animationSpeed", e.animationSpeed);
  if (e.animationSpeed <= 0) Fail(At(place, "animationSpeed"), "expected seconds above 0");
  const json& sprites = Required(r, place, "sprites");
  // The type is tested before emptiness, and at least one picture is guaranteed to users of the
  // record.
  if (!sprites.is_array() || sprites.empty()) {
    Fail(At(place, "sprites"), "expected a list of at least one picture");
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    e.sprites.push_back(Picture(sprites[i], At(At(place, "sprites"), i)));
  }
  e.colorSwitch = Bool(r, place, "colorSwitch");
  // Colours carry no times of their own and are spread evenly: three land at 0, 0.5 and 1. Without
  // colours the gradient has no keys and evaluates to white.
  e.colorGradient = ColorGradient::Even(Colors(r, place, "colorGradient"));
  e.colorAnimationSpeed = Number(r, place, "colorAnimationSpeed", e.colorAnimationSpeed);
  if (e.colorAnimationSpeed <= 0) Fail(At(place, "colorAnimationSpeed"), "expected above 0");
  return e;
}

EmojiStore EmojiStoreOf(const json& r, const std::string& place) {
  CheckMembers(r, place, {"id", "price", "emoji"});
  EmojiStore e;
  // Only the type is checked here; whether the id fits the range 0..n-1 depends on the length of
  // the list and is left to CheckDenseIdsOf.
  e._id = Int(r, place, "id");
  e._price = Int(r, place, "price", -1);
  e._emoji = EmojiOf(Required(r, place, "emoji"), At(place, "emoji"));
  return e;
}

Celebration CelebrationOf(const json& r, const std::string& place) {
  CheckMembers(r, place, {"id", "price", "celebration", "particleSystem", "colors"});
  Celebration c;
  c._id = Int(r, place, "id");
  // Tested per record because CheckDistinctIds looks only for repeats. Gaps between celebration
  // ids are allowed.
  if (c._id < 0) Fail(At(place, "id"), "expected an id of 0 or more");
  c._price = Int(r, place, "price", -1);
  c._celebration = Picture(Required(r, place, "celebration"), At(place, "celebration"));
  c._particleSystem = PresetOf(Required(r, place, "particleSystem"), At(place, "particleSystem"));
  // Left empty when absent, which keeps the preset's own colours.
  c._colors = Colors(r, place, "colors");
  return c;
}

// `check` sees the whole list, for the rules across records.
template <class T, class RecordFn, class CheckFn>
ReadResult<std::vector<T>> ReadList(std::string_view text, std::string_view source,
                                    std::string_view key, RecordFn recordOf, CheckFn check) {
  // Records are built in a local vector and handed out only after the last check, so a failure at
  // any point yields the message and no partial list. Only Bad is caught; other exceptions pass
  // through to the caller.
  try {
    const json doc = Parse(text, source);
    const json& list = TopList(doc, source, key);
    const std::string place = At(std::string(source), key);
    std::vector<T> records;
    records.reserve(list.size());
    // The index goes to recordOf for rules tied to position; the callers whose records have none
    // wrap their function in a lambda that drops it.
    for (size_t i = 0; i < list.size(); ++i) records.push_back(recordOf(list[i], At(place, i), i));
    // Runs after all conversions, so a fault inside any record is reported before a clash between
    // records.
    check(records, place);
    return ReadResult<std::vector<T>>::Ok(std::move(records));
  } catch (const Bad& bad) {
    return ReadResult<std::vector<T>>::Fail(bad.message);
  }
}

template <class T>
void CheckDenseIdsOf(const std::vector<T>& records, const std::string& place) {
  // Ids are copied in list order, so an index reported by CheckDenseIds is also the index of the
  // record.
  std::vector<int32_t> ids;
  for (const T& r : records) ids.push_back(r._id);
  CheckDenseIds(ids, place);
}

void CheckDistinctIds(const std::vector<Celebration>& records, const std::string& place) {
  std::set<int32_t> seen;
  for (size_t i = 0; i < records.size(); ++i) {
    // insert gives false when the id is already present, so the error names the later record: ids
    // 5, 9, 5 fail at index 2.
    if (!seen.insert(records[i]._id).second) Fail(At(At(place, i), "id"), "id used twice");
  }
}

// For lists whose rules are complete once each record has been read.
template <class List>
void NoCheck(const List&, const std::string&) {}

template <class T>
std::vector<T> LoadLogged(std::string_view resource,
                          ReadResult<std::vector<T>> (*read)(std::string_view, std::string_view)) {
  // Both failures, a resource that does not load and text that breaks a rule, end in an empty
  // list. A valid catalogue with no records gives the same result, so only the log tells them
  // apart.
  const ResourceText file = Resources::LoadText(resource);
  if (!file) {
    Log::Error("Catalogue not loaded: " + file.error);
    return {};
  }
  ReadResult<std::vector<T>> result = read(file.text, file.path);
  if (!result) {
    Log::Error("Catalogue not loaded: " + result.error());
    return {};
  }
  return std::move(result.value());
}

}  // namespace

bool CatalogueReader::IsPicture(std::string_view picture) {
  // The suffix is case-sensitive. Requiring more than four characters keeps the subtraction from
  // wrapping and sends a bare ".png" to the emoji test, as it names no file.
  if (picture.size() > 4 && picture.substr(picture.size() - 4) == ".png") {
    return !Resources::Refusal(picture).has_value();
  }
  const std::vector<TextSpan> spans = EmojiText::Split(picture);
  // The whole text has to be a single emoji span; empty splits, several spans or one span of plain
  // text are refused.
  return spans.size() == 1 && spans[0].emoji;
}

ReadResult<std::vector<Skin>> CatalogueReader::ReadSkins(std::string_view text,
                                                         std::string_view source) {
  // SkinOf is passed directly because it takes the position and compares the id with it.
  return ReadList<Skin>(text, source, "avatars", SkinOf, NoCheck<std::vector<Skin>>);
}

ReadResult<std::vector<Frame>> CatalogueReader::ReadFrames(std::string_view text,
                                                           std::string_view source) {
  return ReadList<Frame>(
      text, source, "frames",
      [](const json& r, const std::string& place, size_t) { return FrameOf(r, place); },
      CheckDenseIdsOf<Frame>);
}

ReadResult<std::vector<EmojiStore>> CatalogueReader::ReadEmojis(std::string_view text,
                                                                std::string_view source) {
  return ReadList<EmojiStore>(
      text, source, "emojis",
      [](const json& r, const std::string& place, size_t) { return EmojiStoreOf(r, place); },
      CheckDenseIdsOf<EmojiStore>);
}

ReadResult<std::vector<Celebration>> CatalogueReader::ReadCelebrations(std::string_view text,
                                                                       std::string_view source) {
  // Unlike frames and emoji packs, celebrations need only distinct ids, so one can be removed
  // without renumbering the rest.
  return ReadList<Celebration>(
      text, source, "celebrations",
      [](const json& r, const std::string& place, size_t) { return CelebrationOf(r, place); },
      CheckDistinctIds);
}

ReadResult<std::vector<std::string>> CatalogueReader::ReadNames(std::string_view text,
                                                                std::string_view source) {
  return ReadList<std::string>(
      text, source, "names",
      [](const json& v, const std::string& place, size_t) {
        std::string name = Text(v, place);
        // Elements are plain strings, not objects. Empty ones are refused, while repeated names
        // are accepted.
        if (name.empty()) Fail(place, "expected a name, not empty text");
        return name;
      },
      NoCheck<std::vector<std::string>>);
}

std::vector<Skin> CatalogueReader::LoadSkins(std::string_view resource) {
  return LoadLogged<Skin>(resource, &ReadSkins);
}

std::vector<Frame> CatalogueReader::LoadFrames(std::string_view resource) {
  return LoadLogged<Frame>(resource, &ReadFrames);
}

std::vector<EmojiStore> CatalogueReader::LoadEmojis(std::string_view resource) {
  return LoadLogged<EmojiStore>(resource, &ReadEmojis);
}

std::vector<Celebration> CatalogueReader::LoadCelebrations(std::string_view resource) {
  return LoadLogged<Celebration>(resource, &ReadCelebrations);
}

std::vector<std::string> CatalogueReader::LoadNames(std::string_view resource) {
  return LoadLogged<std::string>(resource, &ReadNames);
}
