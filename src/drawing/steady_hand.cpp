#include "drawing/steady_hand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

template <int Reach>
std::array<double, Reach + 1> Gaussian(double sigma) {
  std::array<double, Reach + 1> w{};
  for (int k = 0; k <= Reach; ++k)
    w[static_cast<size_t>(k)] = std::exp(-k * k / (2 * sigma * sigma));
  return w;
}

const auto& LightWeights() {
  static const auto w = Gaussian<SteadyHand::kLightReach>(SteadyHand::kLightSigma);
  return w;
}

// The fit's weights times powers of the offset t from the fitted point, w(t) t^k, and their
// running sums over t, so the moments of any window come from two look-ups.
struct FitTables {
  static constexpr int kR = SteadyHand::kReach, kSpan = 2 * kR + 1;
  double wt[3][kSpan];       // k = 0..2, at t + kR
  double sum[5][kSpan + 1];  // k = 0..4: the sum of w(t) t^k for t below (index - kR)
  FitTables() {
    const auto w = Gaussian<kR>(SteadyHand::kSigma);
    for (int k = 0; k < 5; ++k) sum[k][0] = 0;
    for (int i = 0; i < kSpan; ++i) {
      const double t = i - kR;
      double tp = w[static_cast<size_t>(std::abs(i - kR))];
      for (int k = 0; k < 5; ++k, tp *= t) {
        if (k < 3) wt[k][i] = tp;
        sum[k][i + 1] = sum[k][i] + tp;
      }
    }
  }
};

const FitTables& Tables() {
  static const FitTables tables;
  return tables;
}

// The value at c of the parabola fitted, with Gaussian weights around c, to p[lo..hi]: the
// constant term of the normal equations' solution, which is a weighted sum of the points.
Vec2 Fit(const std::vector<Vec2>& p, size_t lo, size_t hi, size_t c) {
  if (hi < lo + 2) return p[c];  // two points or one: a line through them holds p[c] already
  const FitTables& f = Tables();
  const int from = static_cast<int>(lo) - static_cast<int>(c) + FitTables::kR;
  const int to = static_cast<int>(hi) - static_cast<int>(c) + FitTables::kR;  // inclusive
  double m[5];
  for (int k = 0; k < 5; ++k) m[k] = f.sum[k][to + 1] - f.sum[k][from];
  // The first column of the inverse of [m0 m1 m2; m1 m2 m3; m2 m3 m4].
  const double a0 = m[2] * m[4] - m[3] * m[3], a1 = m[2] * m[3] - m[1] * m[4],
               a2 = m[1] * m[3] - m[2] * m[2];
  const double det = m[0] * a0 + m[1] * a1 + m[2] * a2;
  if (!(std::abs(det) > 1e-12 * m[0] * m[2] * m[4])) return p[c];
  double x = 0, y = 0;
  for (int i = from; i <= to; ++i) {
    const double k = a0 * f.wt[0][i] + a1 * f.wt[1][i] + a2 * f.wt[2][i];
    const Vec2 q = p[lo + static_cast<size_t>(i - from)];
    x += k * q.x, y += k * q.y;
  }
  return {static_cast<float>(x / det), static_cast<float>(y / det)};
}

// How much of a kept point's offset from the fit a point k steps from it takes: all of it at the
// point, none from kBlend on, smoothly between.
float Blend(size_t k) {
  const float s = 1 - static_cast<float>(k) / SteadyHand::kBlend;
  return s <= 0 ? 0 : s * s * (3 - 2 * s);
}

}  // namespace

// [SECTION] Points in

void SteadyHand::Add(Vec2 p) {
  if (_finished) return;
  _raw.push_back(p);
  const size_t n = _raw.size();
  while (_light.size() + kLightReach < n) _light.push_back(Light(_light.size()));
  while (_cosine.size() + kArmPoints < _light.size()) _cosine.push_back(TurnCosine(_cosine.size()));
  for (; _decided + kCornerSpread < _cosine.size(); ++_decided)
    if (SharpestNear(_decided, _cosine.size())) _corners.push_back(_decided);
  // A point is final once the corners of its whole window are decided.
  while (_final.size() + kReach < _decided)
    _final.push_back(Smoothed(_final.size(), _corners, false));
}

void SteadyHand::Finish() {
  if (_finished) return;
  std::vector<Vec2> tail;
  Provisional(tail);
  _final.insert(_final.end(), tail.begin(), tail.end());
  _finished = true;
}

void SteadyHand::Provisional(std::vector<Vec2>& out) const {
  out.clear();
  if (_finished) return;
  const size_t first = _final.size();
  // The corners that can reach the provisional points, and those the points so far suggest
  // among the turns not yet decided.
  std::vector<size_t> corners;
  for (auto it = std::lower_bound(_corners.begin(), _corners.end(),
                                  first > static_cast<size_t>(kReach) ? first - kReach : 0);
       it != _corners.end(); ++it)
    corners.push_back(*it);
  for (size_t c = _decided; c < _cosine.size(); ++c)
    if (SharpestNear(c, _cosine.size())) corners.push_back(c);
  for (size_t i = first; i < _raw.size(); ++i) out.push_back(Smoothed(i, corners, true));
}

std::vector<Vec2> SteadyHand::Smooth(const std::vector<Vec2>& raw, float unit) {
  SteadyHand hand(unit);
  for (Vec2 p : raw) hand.Add(p);
  hand.Finish();
  return hand._final;
}

// [SECTION] Corners

Vec2 SteadyHand::Light(size_t i) const {
  const auto& weights = LightWeights();
  const size_t lo = i > static_cast<size_t>(kLightReach) ? i - kLightReach : 0;
  double x = 0, y = 0, sum = 0;
  for (size_t j = lo; j <= i + kLightReach; ++j) {
    const double w = weights[j > i ? j - i : i - j];
    x += w * _raw[j].x, y += w * _raw[j].y, sum += w;
  }
  return {static_cast<float>(x / sum), static_cast<float>(y / sum)};
}

// The turn between the path a span back and a span ahead; 1 (straight on) where the pen has not
// travelled a span within the points it looks at, so a pen held nearly still makes no corners.
float SteadyHand::TurnCosine(size_t i) const {
  const float span = kCornerSpan * _unit;
  const Vec2 at = _light[i];
  size_t back = i, ahead = i;
  bool found = false;
  for (size_t k = 1; k <= kArmPoints && k <= i && !found; ++k)
    if (Vec2::Distance(_light[i - k], at) >= span) back = i - k, found = true;
  if (!found) return 1;
  found = false;
  for (size_t k = 1; k <= kArmPoints && !found; ++k)
    if (Vec2::Distance(_light[i + k], at) >= span) ahead = i + k, found = true;
  if (!found) return 1;
  const Vec2 in = at - _light[back], out = _light[ahead] - at;
  return (in.x * out.x + in.y * out.y) / (in.Length() * out.Length());
}

// Sharper than the limit and the sharpest of its neighbours (the earliest of equals), among the
// turns known so far.
bool SteadyHand::SharpestNear(size_t i, size_t available) const {
  static const float limit = std::cos(kCornerDegrees * std::numbers::pi_v<float> / 180);
  const float turn = _cosine[i];
  if (!(turn < limit)) return false;
  const size_t lo = i > static_cast<size_t>(kCornerSpread) ? i - kCornerSpread : 0;
  for (size_t j = lo; j < i; ++j)
    if (_cosine[j] <= turn) return false;
  for (size_t j = i + 1; j < available && j <= i + kCornerSpread; ++j)
    if (_cosine[j] < turn) return false;
  return true;
}

// [SECTION] Smoothing

Vec2 SteadyHand::Smoothed(size_t i, const std::vector<size_t>& corners, bool ends) const {
  const size_t last = _raw.size() - 1;
  if (i == 0 || (ends && i == last)) return _raw[i];
  const auto next = std::lower_bound(corners.begin(), corners.end(), i);
  if (next != corners.end() && *next == i) return _raw[i];
  const size_t a = next == corners.begin() ? 0 : *(next - 1);
  const bool closed = next != corners.end() || ends;  // the piece's far end is known
  const size_t b = next != corners.end() ? *next : last;
  const size_t reach = kReach;
  const size_t lo = std::max(a, i > reach ? i - reach : 0);
  const size_t hi = std::min(b, i + reach);
  Vec2 out = Fit(_raw, lo, hi, i);
  // Bent into the kept points at the piece's ends.
  if (i - a < static_cast<size_t>(kBlend))
    out += (_raw[a] - Fit(_raw, a, std::min(b, a + reach), a)) * Blend(i - a);
  if (closed && b - i < static_cast<size_t>(kBlend))
    out += (_raw[b] - Fit(_raw, std::max(a, b > reach ? b - reach : 0), b, b)) * Blend(b - i);
  return out;
}
