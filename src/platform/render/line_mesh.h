// LineMesh: the triangles of a thick polyline with round caps and joins and antialiased edges.
//
// Every segment is a strip across the line: outer feather (alpha 0 at the rim), solid half, solid
// half, feather, so the quad is split through the centre line and shared edges run vertex to vertex
// (the software rasteriser leaves pinholes at T-junctions otherwise). Joins are fans on the outer
// side of the turn; the ends are half discs; a line of one point (or of equal points) is a dot.
// AddPoint costs the same whatever the length: the mesh of the finished part never changes, only
// the end cap is taken off and put back. Building point by point gives exactly the mesh built at
// once. Units are the line's own (world units); the feather is given in the same units.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

class LineMesh {
 public:
  // Clears the mesh. width: full width; feather: the antialiasing ramp outside it (one output
  // pixel).
  void Reset(float width, float feather, Color color);
  void AddPoint(Vec2 p);
  void Build(const Vec2* points, int count);  // Reset's settings kept, points replaced
  void SetColor(Color color);                 // recolours in place
  // Remembers the mesh as it stands; RewindToMark() brings it back, so a line whose last points
  // keep changing re-meshes only those. Reset forgets the mark.
  void Mark();
  void RewindToMark();
  bool marked() const { return _mark.set; }

  const std::vector<Vertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }
  int pointCount() const { return _pointCount; }  // points given, equal ones included
  float width() const { return _width; }
  float feather() const { return _feather; }
  Color color() const { return _color; }
  // Bounds of the mesh (feather included); empty when there are no points.
  Rect bounds() const;

 private:
  void AddCap(Vec2 at, Vec2 dir);  // half disc ahead of `dir`
  void AddDot(Vec2 at);
  void AddJoin(Vec2 at, Vec2 dirIn, Vec2 dirOut);
  void AddSegment(Vec2 a, Vec2 b, Vec2 dir);
  void AddFan(Vec2 at, float fromAngle, float sweep);
  int AddVertex(Vec2 p, float alpha);
  void Triangle(int a, int b, int c);
  void Quad(int a, int b, int c, int d);  // a b on one side, c d on the other, same direction
  void DropTail();
  int ArcSteps(float sweep) const;

  float _width = 1, _feather = 0, _halfWidth = 0.5f;
  Color _color;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  int _pointCount = 0;
  int _distinct = 0;                           // points after dropping repeats
  Vec2 _last, _lastDir;                        // last distinct point, direction of the last segment
  size_t _tailVertices = 0, _tailIndices = 0;  // where the end cap (or dot) starts
  float _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
  struct State {
    bool set = false;
    int pointCount = 0, distinct = 0;
    Vec2 last, lastDir;
    size_t tailVertices = 0, tailIndices = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
  } _mark;
};
