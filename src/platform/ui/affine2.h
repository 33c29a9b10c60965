// Affine2: a 2D affine map (scale, rotation, translation), used to place interface elements on the
// canvas. p' = (a x + c y + tx, b x + d y + ty).
#pragma once

#include <cmath>

#include "platform/core/math.h"

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 Rotate(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // this after o: (this * o)(p) = this(o(p)).
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float Determinant() const { return a * d - b * c; }
  // The identity's inverse for a degenerate map (a zero scale), so a query never divides by zero.
  Affine2 Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // How many canvas units one local unit spans (the geometric mean of the two axes).
  float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
};
