// DrawList: what one frame asks the renderer to draw, in canvas units.
//
// The canvas is the logical portrait screen of 1080 x 1920 units, origin at the lower left, y upward.
// The renderer scales it to the window with letterboxing. Every producer (the world camera pass, the
// interface canvases, particles) appends triangles here; commands are drawn in order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

class Texture;

struct Vertex {
  Vec2 pos;    // canvas units
  Color color; // multiplied with the texture (or the colour itself when there is none)
  Vec2 uv;     // 0..1 across the texture
};

struct DrawCommand {
  const Texture* texture = nullptr;  // nullptr: plain colour
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // triangles
  bool clipped = false;
  Rect clip;  // canvas units, when clipped
};

class DrawList {
 public:
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  // Triangles; consecutive calls with the same texture and clip merge into one command.
  void AddTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);
  void AddQuad(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0},
               Vec2 uvMax = {1, 1});
  void AddRect(Rect r, Color color) { AddQuad(nullptr, {r.x, r.y}, {r.x + r.w, r.y + r.h}, color); }

  void PushClip(Rect clip);  // intersected with the current clip
  void PopClip();

  const std::vector<DrawCommand>& commands() const { return _commands; }
  void Clear();
  size_t vertexCount() const;

 private:
  DrawCommand& CommandFor(const Texture* texture);
  std::vector<DrawCommand> _commands;
  std::vector<Rect> _clips;
};
