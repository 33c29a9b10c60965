// StrokePainter: thick round-capped strokes into a 32-bit software surface, with soft edges.
// Each segment is painted as a capsule (every pixel within `radius` of the segment), so joins
// and caps are round without extra geometry.
#pragma once

#include <SDL.h>

#include <cstdint>

class StrokePainter {
 public:
  // `surface` must be SDL_PIXELFORMAT_RGBA32 and stay alive while painting.
  explicit StrokePainter(SDL_Surface* surface) : _surface(surface) {}

  // Only pixels inside `clip` change.
  void SetClip(const SDL_Rect& clip) { _clip = clip; }
  void Segment(float ax, float ay, float bx, float by, float radius, SDL_Color color);
  void FillRect(const SDL_Rect& rect, SDL_Color color);

 private:
  void Blend(int x, int y, SDL_Color color, float coverage);

  SDL_Surface* _surface;
  SDL_Rect _clip{0, 0, 0, 0};
};
