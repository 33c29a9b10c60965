// Sound: a mono signal in doubles (full scale is 1) while it is being made.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Sound {
 public:
  Sound(int rate, double seconds);

  int rate() const { return _rate; }
  size_t size() const { return _s.size(); }
  double seconds() const { return static_cast<double>(_s.size()) / _rate; }
  double& operator[](size_t i) { return _s[i]; }
  double operator[](size_t i) const { return _s[i]; }
  const std::vector<double>& samples() const { return _s; }

  // Mixes `other` in from `at` seconds on. With `wrap`, what runs past the end goes on from the
  // start, which is how a loop stays seamless.
  void Add(const Sound& other, double at, double gain = 1, bool wrap = false);
  // Multiplies every sample by fn(seconds).
  void Shape(const std::function<double(double)>& fn);
  void Gain(double g);
  double Peak() const;
  double Rms() const;
  // Scales so the highest peak sits at `dbfs` (e.g. -6), or lower when the sound's RMS would pass
  // `maxRmsDbfs`: a held tone at the same peak as a struck one sounds far louder.
  void Normalize(double dbfs, double maxRmsDbfs = 0);
  // Raised-cosine fade in and out, so the first and last samples are silent.
  void Fade(double in, double out);

 private:
  int _rate;
  std::vector<double> _s;
};

// A finished sound and the file name it is written under (without ".wav").
struct NamedSound {
  std::string name;
  Sound sound;
};
