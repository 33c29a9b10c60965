/*
 * Holds mono samples and the operations that mix, shape and level them. Times are in seconds and
 * become sample positions through the sound's own rate; Fade works through Shape, and Normalize
 * through Gain.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

Sound::Sound(int rate, double seconds)
    : _rate(rate), _s(static_cast<size_t>(std::lround(seconds * rate)), 0.0) {}

void Sound::Add(const Sound& other, double at, double gain, bool wrap) {
  const auto start = static_cast<long>(std::lround(at * _rate));
  const long n = static_cast<long>(_s.size());
  for (size_t i = 0; i < other.size(); ++i) {
    long k = start + static_cast<long>(i);
    // The second modulo handles negative positions, since % keeps the sign: with n = 100, -3
    // becomes 97. Wrapping needs a non-empty target.
    if (wrap) k = ((k % n) + n) % n;
    if (k >= 0 && k < n) _s[static_cast<size_t>(k)] += gain * other[i];
  }
}

void Sound::Shape(const std::function<double(double)>& fn) {
  for (size_t i = 0; i < _s.size(); ++i) _s[i] *= fn(static_cast<double>(i) / _rate);
}

void Sound::Gain(double g) {
  for (double& x : _s) x *= g;
}

double Sound::Peak() const {
  double p = 0;
  for (double x : _s) p = std::max(p, std::fabs(x));
  return p;
}

double Sound::Rms() const {
  double sum = 0;
  for (double x : _s) sum += x * x;
  return _s.empty() ? 0 : std::sqrt(sum / static_cast<double>(_s.size()));
}

void Sound::Normalize(double dbfs, double maxRmsDbfs) {
  const double p = Peak(), r = Rms();
  if (p <= 0) return;
  double g = std::pow(10.0, dbfs / 20) / p;
  // The smaller gain wins, so a dense sound may end below the peak target. With peak 0.5, RMS 0.2
  // and limits of -6 and -16 dB, the gain is 0.79, not 1.0.
  if (maxRmsDbfs < 0) g = std::min(g, std::pow(10.0, maxRmsDbfs / 20) / r);
  Gain(g);
}

void Sound::Fade(double in, double out) {
  const double len = seconds();
  const int rate = _rate;
  Shape([=](double t) {
    double g = 1;
    if (in > 0 && t < in) g *= 0.5 - 0.5 * std::cos(M_PI * t / in);
    const double left = len - t - 1.0 / rate;  // the last sample lands on exactly 0
    if (out > 0 && left < out) g *= left <= 0 ? 0 : 0.5 - 0.5 * std::cos(M_PI * left / out);
    return g;
  });
}
