// Text through SDL_ttf (FreeType + HarfBuzz). Needs no SDL_Init and no renderer.
#include "platform/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace {

// Noto Color Emoji has one bitmap strike: 136 x 128 pixels for an em of 109, ascent 101.
constexpr float kEmojiEm = 109, kEmojiWidth = 136, kEmojiHeight = 128, kEmojiAscent = 101;

// Does nothing when SDL_ttf is already running, so the constructor and EmojiFace can both call it.
bool InitTtf() {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
  return false;
}

// SDL_ttf wants terminated strings.
const char* Terminated(std::string_view s) {
  // One buffer serves all calls: the pointer holds only until the next call, so pass it straight
  // to SDL_ttf and do not keep it.
  static std::string buffer;
  buffer.assign(s);
  return buffer.c_str();
}

// The text comes last, so a '|' inside it cannot make two keys equal. Bold "Hi" at 48 pixels is
// "b48|Hi".
std::string RunKey(std::string_view text, int pixelSize, bool bold) {
  std::string key = (bold ? "b" : "r") + std::to_string(pixelSize) + '|';
  key.append(text);
  return key;
}

std::shared_ptr<Texture> Rasterise(TTF_Font* face, std::string_view text) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, Terminated(text), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  auto t = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

Font& Font::Default() {
  static Font font(kRegularPath, kBoldPath, kEmojiPath);
  return font;
}

Font::Font(std::string regularPath, std::string boldPath, std::string emojiPath)
    : _paths{std::move(regularPath), std::move(boldPath)}, _emojiPath(std::move(emojiPath)) {
  // Only the regular face is tried here, so loaded() says nothing about the bold or emoji files.
  // The opened face stays in _faces for later use.
  _loaded = InitTtf() && Face(48, false) != nullptr;
}

Font::~Font() {
  _runs.Clear();
  _emojiCache.Clear();
  // Faces may not be closed after SDL_ttf has shut down, and the shared font of Default() lives
  // until the program exits.
  if (!TTF_WasInit()) return;
  for (auto& [key, face] : _faces)
    if (face) TTF_CloseFont(face);
  if (_emoji) TTF_CloseFont(_emoji);
}

// At least 1, because the metrics divide by this value: a size of 0.3 rounds to 0 and becomes 1.
int Font::PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

TTF_Font* Font::Face(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = _faces.find(key); it != _faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(_paths[bold ? 1 : 0].c_str(), pixelSize);
  if (!face) Log::Error("Cannot open font " + _paths[bold ? 1 : 0] + ": " + TTF_GetError());
  // A failure is stored as nullptr as well, so a missing file is tried and logged once per size
  // and style. Callers have to check for null.
  _faces[key] = face;
  return face;
}

TTF_Font* Font::EmojiFace() {
  // The flag is set before the attempt, so the file is opened at most once and a failure is not
  // retried for each emoji.
  if (!_emojiTried) {
    _emojiTried = true;
    if (InitTtf()) _emoji = TTF_OpenFont(_emojiPath.c_str(), static_cast<int>(kEmojiEm));
    if (!_emoji) Log::Warning("No emoji font " + _emojiPath + ": " + TTF_GetError());
  }
  return _emoji;
}

// ---- Metrics ----

float Font::Measure(std::string_view text, float size, bool bold) {
  if (text.empty()) return 0;
  const int px = PixelSize(size);
  TTF_Font* face = Face(px, bold);
  int w = 0, h = 0;
  if (!face || TTF_SizeUTF8(face, Terminated(text), &w, &h) != 0) return 0;
  // Faces open at whole pixel sizes, so the result is scaled back to the size asked for: at 20.4
  // the face is 20, and a width of 100 becomes 100 * 20.4 / 20 = 102.
  return static_cast<float>(w) * size / static_cast<float>(px);
}

float Font::LineHeight(float size, bool bold) {
  const int px = PixelSize(size);
  TTF_Font* face = Face(px, bold);
  return face ? static_cast<float>(TTF_FontLineSkip(face)) * size / static_cast<float>(px) : 0;
}

float Font::Ascent(float size, bool bold) {
  const int px = PixelSize(size);
  TTF_Font* face = Face(px, bold);
  return face ? static_cast<float>(TTF_FontAscent(face)) * size / static_cast<float>(px) : 0;
}

float Font::Descent(float size, bool bold) {
  const int px = PixelSize(size);
  TTF_Font* face = Face(px, bold);
  // SDL_ttf gives the descent as a negative number; the sign is turned to make it a distance.
  return face ? static_cast<float>(-TTF_FontDescent(face)) * size / static_cast<float>(px) : 0;
}

float Font::EmojiAdvance(float size) const { return size * kEmojiWidth / kEmojiEm; }

Rect Font::EmojiBox(float size) const {
  const float k = size / kEmojiEm;
  // The bitmap reaches 101 - 128 = -27 pixels, that is 27 below the baseline. At size 54.5 the
  // scale is 0.5, giving y = -13.5, width 68 and height 64.
  return {0, (kEmojiAscent - kEmojiHeight) * k, kEmojiWidth * k, kEmojiHeight * k};
}

bool Font::HasGlyph(char32_t c, bool bold) {
  TTF_Font* face = Face(48, bold);
  return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c));
}

// ---- Lines of text and emoji ----

std::vector<LineRun> Font::LayoutLine(std::string_view utf8, float size, bool bold) {
  // Splits the line, turns emoji without a picture back into text, joins neighbouring text, and
  // places each run where the previous one ends. The runs hold views into `utf8`, so that string
  // must outlive them.
  std::vector<LineRun> runs;
  float x = 0;
  for (TextSpan span : EmojiText::Split(utf8)) {
    if (span.emoji) {
      // Only the cluster's first code point is looked up; `i` is a scratch position for Decode.
      size_t i = 0;
      TTF_Font* emoji = EmojiFace();
      // An emoji the picture font lacks is shown by the text font, like any other character.
      if (!emoji ||
          !TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(EmojiText::Decode(span.text, i))))
        span.emoji = false;
    }
    if (!span.emoji && !runs.empty() && !runs.back().span.emoji) {
      // Join with the text before it, so kerning and shaping see the whole run.
      LineRun& prev = runs.back();
      // Extending the view is enough, since the new span starts at the byte where the previous one
      // ends.
      prev.span.text =
          std::string_view(prev.span.text.data(), prev.span.text.size() + span.text.size());
      // The joined run is measured afresh and x is set from its start, not added to, because its
      // old width was already counted. If a run at 0 grows from 30 to 52 wide, x becomes 52.
      x = prev.x + (prev.width = Measure(prev.span.text, size, bold));
      continue;
    }
    const float w = span.emoji ? EmojiAdvance(size) : Measure(span.text, size, bold);
    runs.push_back({span, x, w});
    x += w;
  }
  return runs;
}

float Font::MeasureLine(std::string_view utf8, float size, bool bold) {
  const auto runs = LayoutLine(utf8, size, bold);
  // Runs follow each other without gaps, so the end of the last one is the length of the line.
  return runs.empty() ? 0 : runs.back().x + runs.back().width;
}

// ---- Textures ----

std::shared_ptr<Texture> Font::RunTexture(std::string_view text, float size, bool bold,
                                          float pixelScale) {
  if (text.empty()) return nullptr;
  // The scale is part of the pixel size and so of the key: size 40 at scale 0.5 shares its texture
  // with size 20 at scale 1.
  const int px = PixelSize(size * pixelScale);
  const std::string key = RunKey(text, px, bold);
  if (auto cached = _runs.Find(key)) return cached;
  TTF_Font* face = Face(px, bold);
  if (!face) return nullptr;
  auto t = Rasterise(face, text);
  // Only successes are cached; a failed run is rasterised again on the next call.
  if (t) _runs.Put(key, t);
  return t;
}

Rect Font::RunBox(const Texture& runTexture, float size, bool bold, float pixelScale) {
  // Size, style and scale must be those the texture was made with, or the unit and the ascent will
  // not match its pixels.
  const int px = PixelSize(size * pixelScale);
  const float unit = size / static_cast<float>(px);  // canvas units per texture pixel
  TTF_Font* face = Face(px, bold);
  const float ascent = face ? static_cast<float>(TTF_FontAscent(face)) * unit : 0;
  const float w = static_cast<float>(runTexture.width()) * unit;
  const float h = static_cast<float>(runTexture.height()) * unit;
  // The texture's top edge lies at the ascent. With an ascent of 38 and a height of 47 the box
  // starts at y = -9.
  return {0, ascent - h, w, h};
}

std::shared_ptr<Texture> Font::EmojiTexture(std::string_view cluster) {
  const std::string key(cluster);
  if (auto cached = _emojiCache.Find(key)) return cached;
  TTF_Font* face = EmojiFace();
  if (!face) return nullptr;
  auto t = Rasterise(face, cluster);
  if (!t) return nullptr;
  // The picture has one fixed size and is stretched to the text size when drawn, so it needs
  // smoothing.
  t->linearFilter = true;
  _emojiCache.Put(key, t);
  return t;
}

float Font::DrawLine(DrawList& list, std::string_view utf8, Vec2 baseline, float size, Color color,
                     bool bold, float pixelScale) {
  float end = 0;
  for (const LineRun& run : LayoutLine(utf8, size, bold)) {
    // Set before the texture is fetched, so a run that cannot be drawn still keeps its space and
    // counts in the returned advance.
    end = run.x + run.width;
    const Vec2 at{baseline.x + run.x, baseline.y};
    if (run.span.emoji) {
      auto t = EmojiTexture(run.span.text);
      if (!t) continue;
      const Rect b = EmojiBox(size);
      // White leaves the picture's own colours unchanged when the vertex colour is multiplied in,
      // while the alpha still fades it with the text.
      list.AddQuad(t.get(), {at.x + b.x, at.y + b.y}, {at.x + b.x + b.w, at.y + b.y + b.h},
                   Color(1, 1, 1, color.a));
    } else {
      auto t = RunTexture(run.span.text, size, bold, pixelScale);
      if (!t) continue;
      const Rect b = RunBox(*t, size, bold, pixelScale);
      list.AddQuad(t.get(), {at.x + b.x, at.y + b.y}, {at.x + b.x + b.w, at.y + b.y + b.h}, color);
    }
  }
  return end;
}
