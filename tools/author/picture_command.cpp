/*
 * Renders the first drawing of each word in a drawings file onto its own square surface and saves
 * it as a PNG. Run checks the arguments, loads the table, makes the folder and loops over the
 * words. Write fills a surface with the ink colour at zero alpha, and Segment then raises only the
 * alpha. The first picture that fails ends the run, and those already saved stay in the folder.
 */
#include "picture_command.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "command_line.h"
#include "drawing/drawings_file.h"
#include "platform/core/utf8.h"

namespace {

constexpr const char* kUsage =
    "usage: drawguess-author picture FILE -o DIR [--size PX]\n"
    "  Writes the first drawing of every word of the drawings file FILE as DIR/<word>.png:\n"
    "  dark ink on a clear ground, as thick as the board's strokes.\n"
    "  -o DIR      the folder to write into (made when missing)\n"
    "  --size PX   the side of each picture, 64 to 4096 (default 1024)\n"
    "  --help      show this help and exit\n";

// The board's black, and its stroke: 3.2 world units on the 191.25 units the square covers.
constexpr uint8_t kInk[3] = {0x1A, 0x1A, 0x1A};
// As a share of the side, the stroke grows with the picture: at 1024 pixels it is about 17.1 wide,
// a radius of about 8.6.
constexpr float kStrokeShare = 3.2f / 191.25f;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Coverage of a capsule around a segment, kept as the highest seen: one ink, so the picture's
// alpha alone says how much ink lies on a pixel.
void Segment(SDL_Surface* s, float ax, float ay, float bx, float by, float radius) {
  const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  // The box around the segment has a pixel to spare for the soft edge and is cut to the surface,
  // so the loops below never write outside the pixel buffer.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - radius - 1)));
  const int x1 = std::min(s->w - 1, static_cast<int>(std::ceil(std::max(ax, bx) + radius + 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - radius - 1)));
  const int y1 = std::min(s->h - 1, static_cast<int>(std::ceil(std::max(ay, by) + radius + 1)));
  for (int y = y0; y <= y1; ++y) {
    // Rows are pitch bytes apart, which may be more than 4 * w.
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f - ax, py = y + 0.5f - ay;
      // u is the place of the nearest point on the segment, 0 at its start and 1 at its end. A
      // segment of no length takes 0, which avoids dividing by zero and makes a round dot.
      const float u = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
      const float ex = px - u * dx, ey = py - u * dy;
      // Coverage falls from 1 to 0 over one pixel centred on the edge: with radius 8, full at
      // distance 7.5, half at 8 and none from 8.5.
      const float c = std::clamp(radius + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
      uint8_t* p = row + x * 4;
      // Neighbouring segments overlap at their shared point. Adding alphas would darken the soft
      // edge there, while the maximum keeps two half-covered passes at 128.
      p[3] = std::max(p[3], static_cast<uint8_t>(std::lround(c * 255)));
    }
  }
}

std::string Write(const DrawData& d, int side, const std::string& png) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> s(
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return std::string("cannot make the picture: ") + SDL_GetError();
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      uint8_t* p = px + y * s->pitch + x * 4;
      // The colour must be in place before any stroke, because Segment writes nothing but alpha.
      p[0] = kInk[0], p[1] = kInk[1], p[2] = kInk[2], p[3] = 0;
    }
  // The 0..255 square fills the whole side without a margin, so a stroke along the border loses
  // its outer half.
  const float scale = side / 255.0f, radius = side * kStrokeShare / 2;
  for (const StrokeData& st : d.drawing) {
    const size_t n = std::min(st.x.size(), st.y.size());
    for (size_t i = 0; i < n; ++i) {
      const size_t j = i + 1 < n ? i + 1 : i;
      Segment(s.get(), st.x[i] * scale, (255 - st.y[i]) * scale, st.x[j] * scale,
              (255 - st.y[j]) * scale, radius);
    }
  }
  IMG_Init(IMG_INIT_PNG);
  if (IMG_SavePNG(s.get(), png.c_str()) != 0) return "cannot write " + png + ": " + IMG_GetError();
  return {};
}

}  // namespace

int PictureCommand::Run(const std::vector<std::string>& args) {
  if (CommandLine::WantsHelp(args)) return CommandLine::Help(kUsage);
  std::string error;
  auto line = CommandLine::Parse(args, {"-o", "--size"}, {}, error);
  if (!line) return CommandLine::Complain("picture: " + error, 2);
  if (line->Value("-o").empty() || line->Words().size() != 1)
    return CommandLine::Complain("picture: usage: picture FILE -o DIR [--size PX]", 2);
  // An absent --size gives 1024, so an empty result means that the flag was given with a bad
  // value.
  const auto side = line->Number("--size", 1024, 64, 4096);
  if (!side) return CommandLine::Complain("picture: --size needs a number from 64 to 4096", 2);
  auto table = DrawingsFile::Load(line->Words()[0]);
  if (!table.ok()) return CommandLine::Complain(table.error(), 1);
  const std::filesystem::path dir = line->Value("-o");
  std::error_code ec;
  // Makes missing parent folders too, and a folder that already exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) return CommandLine::Complain("cannot make " + dir.string() + ": " + ec.message(), 1);
  int written = 0;
  for (const std::string& word : table->Keys()) {
    const std::vector<DrawData>& drawings = *table->Find(word);
    // Words without drawings get no file and are not counted in the summary.
    if (drawings.empty()) continue;
    const std::string png = (dir / (Utf8::Lower(word) + ".png")).string();
    const std::string failure = Write(drawings.front(), *side, png);
    if (!failure.empty()) return CommandLine::Complain(failure, 1);
    ++written;
  }
  std::printf("wrote %d pictures into %s\n", written, dir.string().c_str());
  return 0;
}
