// IListExtensions: the in-place list shuffle of the word offer and the catalogue rotations.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/random.h"

class IListExtensions {
 public:
  // Fisher-Yates from the front, on the shared Random: for i in 0..n-2 swap i with a j drawn in
  // [i, n). Lists of 0 or 1 elements stay as they are and draw nothing, so the random sequence of
  // a seeded run does not depend on them. Any list with size() and operator[] will do.
  template <class List>
  static void Shuffle(List& ts) {
    const size_t n = ts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      const size_t j = static_cast<size_t>(Random::Range(static_cast<int>(i), static_cast<int>(n)));
      using std::swap;
      swap(ts[i], ts[j]);
    }
  }
};
