// drawguess-doodles: writes the game's own drawings as a raw drawings file (a JSON array of records
// in the public dataset's layout), which `drawguess-author convert` turns into the drawings file.
//
//   drawguess-doodles [--per-word N] [--seed S] [--only WORD] -o raw.json
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "doodle.h"

int main(int argc, char** argv) {
  int perWord = 8;
  uint32_t seed = 1;
  std::string out, only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "drawguess-doodles: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-o") out = next();
    else if (a == "--per-word") perWord = std::atoi(next().c_str());
    else if (a == "--seed") seed = static_cast<uint32_t>(std::strtoul(next().c_str(), nullptr, 10));
    else if (a == "--only") only = next();
    else {
      std::cerr << "drawguess-doodles: unknown argument " << a << "\n";
      return 2;
    }
  }
  if (out.empty() || perWord < 1) {
    std::cerr << "usage: drawguess-doodles [--per-word N] [--seed S] [--only WORD] -o raw.json\n";
    return 2;
  }

  nlohmann::json records = nlohmann::json::array();
  std::set<std::string> seen;
  for (const doodle::WordEntry& entry : doodle::Registry()) {
    if (!seen.insert(entry.word).second) {
      std::cerr << "drawguess-doodles: word registered twice: " << entry.word << "\n";
      return 1;
    }
    if (!only.empty() && entry.word != only) continue;
    for (int v = 0; v < perWord; ++v) {
      doodle::Doodle d(seed * 7919u + static_cast<uint32_t>(std::hash<std::string>{}(entry.word) % 100000u) * 31u +
                       static_cast<uint32_t>(v));
      entry.draw(d, v);
      nlohmann::json strokes = nlohmann::json::array();
      for (const doodle::Path& s : d.Strokes()) {
        nlohmann::json xs = nlohmann::json::array(), ys = nlohmann::json::array();
        for (const doodle::Pt& p : s) {
          xs.push_back(static_cast<int>(p.x + 0.5f));
          ys.push_back(static_cast<int>(255.0f - p.y + 0.5f));  // the raw layout has y downward
        }
        strokes.push_back({xs, ys});
      }
      char id[32];
      std::snprintf(id, sizeof id, "mv%04zu%02d", seen.size(), v);
      records.push_back({{"key_id", id},
                         {"word", entry.word},
                         {"countrycode", "ZZ"},
                         {"recognized", true},
                         {"drawing", strokes}});
    }
  }
  std::ofstream f(out);
  if (!f) {
    std::cerr << "drawguess-doodles: cannot write " << out << "\n";
    return 1;
  }
  f << records.dump() << "\n";
  std::cerr << "drawguess-doodles: " << records.size() << " drawings of " << seen.size() << " words\n";
  return 0;
}
