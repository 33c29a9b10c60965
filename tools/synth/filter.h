// Filter: a state-variable filter (the trapezoidal form, stable up to Nyquist) giving low-, band-
// and high-pass from one state. The cutoff may change on every sample, for sweeps.
#pragma once

#include <algorithm>
#include <cmath>

class Filter {
 public:
  struct Out {
    double low, band, high;
  };

  Filter(int rate, double cutoff, double q) : _rate(rate) { Set(cutoff, q); }

  void Set(double cutoff, double q) {
    const double g = std::tan(M_PI * std::min(cutoff, 0.45 * _rate) / _rate);
    _k = 1 / q;
    _a1 = 1 / (1 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
  }

  Out Process(double v0) {
    const double v3 = v0 - _ic2;
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2 * v1 - _ic1;
    _ic2 = 2 * v2 - _ic2;
    return {v2, v1, v0 - _k * v1 - v2};
  }

 private:
  int _rate;
  double _k = 1, _a1 = 0, _a2 = 0, _a3 = 0;
  double _ic1 = 0, _ic2 = 0;
};
