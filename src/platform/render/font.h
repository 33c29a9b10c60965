// Font: DejaVu Sans (regular and bold) for text, Noto Color Emoji for emoji, through SDL_ttf.
//
// Sizes are canvas units: the em height of the text (a font opened at that point size at 72 dpi).
// Measuring needs no renderer. Textures are CPU-side and white, so a draw tints them with the
// vertex colour; emoji keep their own colours. A text run is rasterised at size x pixelScale (pass
// Renderer::canvasScale() for text as crisp as the output allows) and cached by (text, pixel size,
// bold) in a bounded LRU. The emoji font has one bitmap size: each emoji is rendered once, cached,
// and scaled with linear filtering. Lines are laid out from the left end of the baseline, y up:
// text above the baseline is at +y.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/emoji_text.h"
#include "platform/render/texture_cache.h"

class DrawList;
class Texture;
typedef struct _TTF_Font TTF_Font;

// One piece of a laid-out line: a text run or one emoji.
struct LineRun {
  TextSpan span;
  float x = 0;      // from the start of the line, canvas units
  float width = 0;  // advance
};

class Font {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  // The game's font, opened on first use. Logs and measures as zero when a file is missing.
  static Font& Default();

  Font(std::string regularPath, std::string boldPath, std::string emojiPath);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return _loaded; }

  // Metrics, canvas units.
  float Measure(std::string_view text, float size, bool bold = false);      // a plain text run
  float MeasureLine(std::string_view utf8, float size, bool bold = false);  // text and emoji
  std::vector<LineRun> LayoutLine(std::string_view utf8, float size, bool bold = false);
  float LineHeight(float size, bool bold = false);  // baseline to baseline
  float Ascent(float size, bool bold = false);      // above the baseline
  float Descent(float size, bool bold = false);     // below the baseline, positive
  float EmojiAdvance(float size) const;
  // Where an emoji picture is drawn, relative to its run's baseline start (y up).
  Rect EmojiBox(float size) const;
  bool HasGlyph(char32_t c, bool bold = false);

  // White text run on transparent; nullptr for empty text or a missing font.
  std::shared_ptr<Texture> RunTexture(std::string_view text, float size, bool bold = false,
                                      float pixelScale = 1);
  // Where a run texture is drawn, relative to the baseline start (y up).
  Rect RunBox(const Texture& runTexture, float size, bool bold = false, float pixelScale = 1);
  // One emoji cluster at the font's bitmap size; nullptr when the font has no picture for it.
  std::shared_ptr<Texture> EmojiTexture(std::string_view cluster);

  // Draws a mixed line from the left end of its baseline; returns its advance. Emoji take only the
  // alpha of `color`.
  float DrawLine(DrawList& list, std::string_view utf8, Vec2 baseline, float size, Color color,
                 bool bold = false, float pixelScale = 1);

  TextureCache& runCache() { return _runs; }

 private:
  TTF_Font* Face(int pixelSize, bool bold);
  TTF_Font* EmojiFace();
  static int PixelSize(float size);

  std::string _paths[2];
  std::string _emojiPath;
  bool _loaded = false;
  std::map<std::pair<int, bool>, TTF_Font*> _faces;
  TTF_Font* _emoji = nullptr;
  bool _emojiTried = false;
  TextureCache _runs{512};
  TextureCache _emojiCache{256};
};
