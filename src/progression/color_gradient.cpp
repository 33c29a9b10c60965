/*
 * Builds evenly spaced colour keys and blends between the two neighbours of a given time.
 */
#include "progression/color_gradient.h"

ColorGradient ColorGradient::Even(const std::vector<Color>& colors) {
  ColorGradient g;
  const size_t n = colors.size();
  for (size_t i = 0; i < n; ++i) {
    // A single colour sits at 0, avoiding a division of 0 by 0.
    const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
    g.keys.push_back({t, colors[i]});
  }
  return g;
}

Color ColorGradient::Evaluate(float time) const {
  if (keys.empty()) return Color::white();
  if (time <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (time <= b.time) {
      const float span = b.time - a.time;
      // Keys sharing a time would divide by zero.
      return span <= 0 ? b.color : Color::Lerp(a.color, b.color, (time - a.time) / span);
    }
  }
  return keys.back().color;
}
