/*
 * Feeds each sample to four parallel combs, averages their outputs and passes the result through
 * two all-passes in series. The delay lines carry the room's state between calls, so samples must
 * arrive in order.
 */
#include "reverb.h"

#include <cmath>

#include "sound.h"

namespace {
// Mutually prime delays (seconds), as in the classic designs.
constexpr double kCombs[] = {0.0297, 0.0371, 0.0411, 0.0437};
constexpr double kAllpasses[] = {0.0050, 0.0017};
constexpr double kAllpassGain = 0.5;
}  // namespace

Reverb::Reverb(int rate, double feedback, double damping) : _feedback(feedback), _damping(damping) {
  for (double d : kCombs) _combs.push_back({std::vector<double>(std::lround(d * rate), 0.0)});
  for (double d : kAllpasses)
    _allpasses.push_back({std::vector<double>(std::lround(d * rate), 0.0)});
}

double Reverb::Process(double in) {
  double sum = 0;
  for (Line& c : _combs) {
    const double out = c.buf[c.at];
    // This low-pass sits inside the feedback path, so treble fades faster with each echo. Feedback
    // must stay below 1 or the echoes would never die.
    c.low = out * (1 - _damping) + c.low * _damping;
    c.buf[c.at] = in + c.low * _feedback;
    c.at = (c.at + 1) % c.buf.size();
    sum += out;
  }
  double x = sum / static_cast<double>(_combs.size());
  for (Line& a : _allpasses) {
    const double delayed = a.buf[a.at];
    a.buf[a.at] = x + delayed * kAllpassGain;
    x = delayed - x * kAllpassGain;
    a.at = (a.at + 1) % a.buf.size();
  }
  return x;
}

void Reverb::ApplyToLoop(Sound& loop, double wet, double feedback, double damping) {
  Reverb r(loop.rate(), feedback, damping);
  for (size_t i = 0; i < loop.size(); ++i) r.Process(loop[i]);  // first pass: fill the room
  // Process reads the dry sample before the echo is added to it, so both passes hear the same
  // input.
  for (size_t i = 0; i < loop.size(); ++i) loop[i] += wet * r.Process(loop[i]);
}
