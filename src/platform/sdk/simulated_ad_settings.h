// SimulatedAdSettings: how the simulated ad network behaves. One struct for both networks' SDKs;
// the `--ads` command-line flag sets its fields by name (fill=1,latency=0.5,...).
//
// The defaults make ads show in normal play: most loads fill within a second, few fail.
#pragma once

struct SimulatedAdSettings {
  float fill = 0.9f;      // share of answered loads that fill, 0..1
  float failure = 0.05f;  // share of loads that fail with a network error (drawn before fill), 0..1
  float latency = 1.0f;   // real seconds from a load to its answer, >= 0
  float init = 1.5f;      // real seconds the SDK takes to start; < 0: it never finishes
  float length = 6.0f;    // seconds a full-screen ad counts down, > 0
  bool autoclose = false;  // a full-screen ad closes itself when its countdown ends (no one taps)
};
