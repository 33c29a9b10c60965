/*
 * Sizes one surface for the whole sheet, fills it row by row with a rule, the word's label and its
 * drawings from left to right, and saves it at the end. One StrokePainter does the painting; its
 * clip is widened to the sheet for rules and narrowed to a cell for strokes. A failure returns its
 * reason at once, so no file is written unless all rows were drawn. Each word passed in must be a
 * key of the table, because the lookup results are dereferenced directly.
 */
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "stroke_painter.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Far beyond any useful sheet; stops a mistaken --all from asking for gigabytes.
constexpr long long kMaxPixels = 120'000'000;

// The board's palette order: black first, then clearly different colours.
constexpr SDL_Color kPalette[] = {{20, 20, 20, 255},  {220, 50, 47, 255}, {38, 139, 210, 255},
                                  {133, 153, 0, 255}, {203, 75, 22, 255}, {108, 113, 196, 255},
                                  {181, 137, 0, 255}, {42, 161, 152, 255}};
constexpr SDL_Color kPaper{255, 255, 255, 255};
constexpr SDL_Color kRule{215, 215, 215, 255};
constexpr SDL_Color kInk{40, 40, 40, 255};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// Indexes outside the palette go to its nearest end: -1 gives the first colour and 99 the last.
SDL_Color PaletteColor(int index) {
  const int last = static_cast<int>(std::size(kPalette)) - 1;
  return kPalette[std::clamp(index, 0, last)];
}

void PaintDrawing(StrokePainter& painter, const DrawData& d, const SDL_Rect& cell) {
  // A 160-pixel cell gets a margin of 9.6 on each side, about 0.55 pixels per drawing unit and a
  // stroke radius of about 1.45.
  const float pad = cell.w * 0.06f;
  const float scale = (cell.w - 2 * pad) / 255.0f;
  const float radius = std::max(1.0f, cell.w / 110.0f);
  // Leaves out the cell's outermost pixels, so strokes cannot cover the rules on its left and
  // bottom edges.
  SDL_Rect inner{cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2};
  painter.SetClip(inner);
  for (const StrokeData& s : d.drawing) {
    const size_t n = std::min(s.x.size(), s.y.size());
    const SDL_Color color = PaletteColor(s.color);
    for (size_t i = 0; i < n; ++i) {
      const size_t j = i + 1 < n ? i + 1 : i;  // a one-point stroke is a dot
      // Surface rows run downward while drawings have y upward, hence 255 - y.
      painter.Segment(cell.x + pad + s.x[i] * scale, cell.y + pad + (255 - s.y[i]) * scale,
                      cell.x + pad + s.x[j] * scale, cell.y + pad + (255 - s.y[j]) * scale, radius,
                      color);
    }
  }
}

// The word at the largest size up to the row's liking that fits the label column.
Surface RenderLabel(std::string word, int maxWidth, int maxSize) {
  if (word.empty()) word = "\"\"";  // SDL_ttf draws nothing for no text
  // A 160-pixel cell starts at size 26 and goes down in steps of 2 until the word fits; size 8 is
  // accepted even when the word is still too wide.
  for (int size = maxSize; size >= 8; size -= 2) {
    Font font(TTF_OpenFont(kFont, size));
    if (!font) return nullptr;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font.get(), word.c_str(), &w, &h) == 0 && (w <= maxWidth || size <= 8)) {
      return Surface(TTF_RenderUTF8_Blended(font.get(), word.c_str(), kInk));
    }
  }
  return nullptr;
}

}  // namespace

std::string ContactSheet::Write(const DrawingsTable& table, const std::vector<std::string>& words,
                                const Layout& layout, const std::string& png) {
  size_t columns = 1;
  for (const std::string& w : words) {
    // The fullest row sets the sheet's width: words with 3 and 20 drawings at perRow 12 give 12
    // columns.
    columns = std::max(columns, std::min(table.Find(w)->size(), size_t(layout.perRow)));
  }
  // 64-bit sizes keep the limit test itself from overflowing. With 12 columns and the default
  // layout the width is 2220, so 337 words pass and 338 are refused.
  const long long width = layout.labelWidth + static_cast<long long>(columns) * layout.cell;
  const long long height = static_cast<long long>(words.size()) * layout.cell;
  if (width * height > kMaxPixels) {
    return "the sheet would be " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; choose fewer words or a smaller --cell or --max";
  }
  if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
  // RGBA32 fixes the byte order in memory as R, G, B, A, which StrokePainter::Blend relies on when
  // it indexes a pixel's bytes.
  Surface sheet(
      SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), 32, SDL_PIXELFORMAT_RGBA32));
  if (!sheet) return std::string("cannot make the picture: ") + SDL_GetError();

  StrokePainter painter(sheet.get());
  const SDL_Rect all{0, 0, int(width), int(height)};
  painter.SetClip(all);
  painter.FillRect(all, kPaper);
  for (size_t row = 0; row < words.size(); ++row) {
    const int y = int(row) * layout.cell;
    // The previous row left the clip on its last cell, which would cut this row's rule away.
    painter.SetClip(all);
    painter.FillRect({0, y + layout.cell - 1, int(width), 1}, kRule);
    Surface label = RenderLabel(words[row], layout.labelWidth - 24, layout.cell / 6);
    if (!label) return std::string("cannot draw the label with ") + kFont + ": " + TTF_GetError();
    // The 12 pixels here and the 24 taken off the label's width leave equal margins on both sides.
    SDL_Rect at{12, y + (layout.cell - label->h) / 2, label->w, label->h};
    SDL_BlitSurface(label.get(), nullptr, sheet.get(), &at);

    const std::vector<DrawData>& drawings = *table.Find(words[row]);
    for (size_t c = 0; c < std::min(drawings.size(), columns); ++c) {
      const SDL_Rect cell{layout.labelWidth + int(c) * layout.cell, y, layout.cell, layout.cell};
      painter.SetClip(all);
      painter.FillRect({cell.x, cell.y, 1, cell.h}, kRule);
      PaintDrawing(painter, drawings[c], cell);
    }
  }
  IMG_Init(IMG_INIT_PNG);
  if (IMG_SavePNG(sheet.get(), png.c_str()) != 0) {
    return "cannot write " + png + ": " + IMG_GetError();
  }
  return {};
}
