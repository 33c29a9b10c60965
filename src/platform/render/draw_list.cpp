/*
 * Collects triangles into a list of commands, starting a new command when the texture or the clip
 * differs from the last one. Quads and rectangles go through AddTriangles, which asks CommandFor
 * where to append. The top of the clip stack at that moment is copied into the command, so later
 * pushes and pops leave it unchanged.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

DrawCommand& DrawList::CommandFor(const Texture* texture) {
  const bool clipped = !_clips.empty();
  if (!_commands.empty()) {
    DrawCommand& last = _commands.back();
    // Only the last command may grow: adding to an earlier one would draw the new triangles
    // beneath whatever was queued in between.
    if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == _clips.back()))
      return last;
  }
  DrawCommand& c = _commands.emplace_back();
  c.texture = texture;
  c.clipped = clipped;
  if (clipped) c.clip = _clips.back();
  return c;
}

void DrawList::AddTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawCommand& c = CommandFor(texture);
  const int base = static_cast<int>(c.vertices.size());
  c.vertices.insert(c.vertices.end(), vertices, vertices + vertexCount);
  c.indices.reserve(c.indices.size() + static_cast<size_t>(indexCount));
  // The caller's indices count from its own first vertex. A second quad in the same command has
  // base 4, so 0,1,2,0,2,3 becomes 4,5,6,4,6,7.
  for (int i = 0; i < indexCount; ++i) c.indices.push_back(base + indices[i]);
}

void DrawList::AddQuad(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
  // uv v runs downward in the texture while y runs upward on the canvas.
  const Vertex v[4] = {{{min.x, min.y}, color, {uvMin.x, uvMax.y}},
                       {{max.x, min.y}, color, {uvMax.x, uvMax.y}},
                       {{max.x, max.y}, color, {uvMax.x, uvMin.y}},
                       {{min.x, max.y}, color, {uvMin.x, uvMin.y}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(texture, v, 4, idx, 6);
}

void DrawList::PushClip(Rect clip) {
  if (!_clips.empty()) {
    const Rect& o = _clips.back();
    float x0 = std::max(o.x, clip.x), y0 = std::max(o.y, clip.y);
    float x1 = std::min(o.x + o.w, clip.x + clip.w), y1 = std::min(o.y + o.h, clip.y + clip.h);
    // Clips that do not meet give an empty rectangle, never a negative size: x spans 0..100 and
    // 150..200 give a width of max(0, 100 - 150) = 0.
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  _clips.push_back(clip);
}

void DrawList::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
}

void DrawList::Clear() {
  _commands.clear();
  _clips.clear();
}

size_t DrawList::vertexCount() const {
  size_t n = 0;
  for (const auto& c : _commands) n += c.vertices.size();
  return n;
}
