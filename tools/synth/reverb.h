// Reverb: a small Schroeder room (four damped combs, two all-passes) that softens the music.
#pragma once

#include <cstddef>
#include <vector>

class Sound;

class Reverb {
 public:
  Reverb(int rate, double feedback, double damping);

  double Process(double in);
  // Adds the room to a loop: the loop is run through twice and the second pass kept, so the
  // tail of the last bars rings on into the first ones and the seam can't be heard.
  static void ApplyToLoop(Sound& loop, double wet, double feedback = 0.8, double damping = 0.35);

 private:
  struct Line {
    std::vector<double> buf;
    size_t at = 0;
    double low = 0;  // comb damping state
  };

  std::vector<Line> _combs, _allpasses;
  double _feedback, _damping;
};
