// drawguess-doodles: writes the game's own drawings as a raw drawings file (a JSON array of records
// in the public dataset's layout), which `drawguess-author convert` turns into the drawings file.
//
//   drawguess-doodles [--per-word N] [--seed S] [--only WORD[,WORD...]] [--svg SHEET.svg] -o raw.json
//   drawguess-doodles --challenges [--svg SHEET.svg] -o raw.json   the bonus challenges' base
//                                                                  pictures, one each
//
// --svg writes a contact sheet (one row a word) to look at; `convert SHEET.svg SHEET.png` makes a PNG.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "doodle.h"

namespace {
using SheetRow = std::pair<std::string, std::vector<std::vector<doodle::Path>>>;

// Lays out one row per word and one square cell per drawing, wide enough for the longest row.
// Returns false if the file cannot be opened.
bool WriteSheet(const std::string& path, const std::vector<SheetRow>& rows) {
  const int cell = 200, label = 150;
  size_t cols = 0;
  for (const SheetRow& r : rows) cols = std::max(cols, r.second.size());
  std::ofstream f(path);
  if (!f) return false;
  f << "<svg xmlns='http://www.w3.org/2000/svg' width='" << label + cols * cell << "' height='"
    << rows.size() * cell << "'><rect width='100%' height='100%' fill='white'/>\n";
  for (size_t r = 0; r < rows.size(); ++r) {
    f << "<text x='8' y='" << r * cell + cell / 2 << "' font-size='24' font-family='DejaVu Sans'>"
      << rows[r].first << "</text>\n";
    for (size_t c = 0; c < rows[r].second.size(); ++c) {
      float ox = static_cast<float>(label + c * cell), oy = static_cast<float>(r * cell);
      f << "<rect x='" << ox + 2 << "' y='" << oy + 2 << "' width='" << cell - 4 << "' height='"
        << cell - 4 << "' fill='none' stroke='#ccc'/>\n";
      for (const doodle::Path& s : rows[r].second[c]) {
        f << "<polyline fill='none' stroke='black' stroke-width='3' stroke-linecap='round' "
             "stroke-linejoin='round' points='";
        // SVG y runs downward, so y is flipped here. The 255 units are scaled to 184 inside an
        // 8-unit margin: the point (0, 255) lands at the cell's top left plus 8.
        for (const doodle::Pt& p : s)
          f << ox + 8 + p.x * (cell - 16) / 255.0f << "," << oy + 8 + (255 - p.y) * (cell - 16) / 255.0f << " ";
        f << "'/>\n";
      }
    }
  }
  f << "</svg>\n";
  return true;
}
}  // namespace

// Reads the options, runs each chosen program on a fresh Doodle, and keeps the strokes twice: as
// paths for the sheet and as rounded numbers for the JSON. Exit code 2 means bad arguments, 1 a
// failed run.
int main(int argc, char** argv) {
  int perWord = 8;
  uint32_t seed = 1;
  std::string out, only, svgPath;
  bool challenges = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i past the value it returns, so the loop does not read that value as an option.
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
    else if (a == "--only") {
      // Commas at both ends let one find() match whole words only.
      only = next();
      only.insert(only.begin(), ',');
      only.push_back(',');
    }
    else if (a == "--svg") svgPath = next();
    else if (a == "--challenges") challenges = true;
    else {
      std::cerr << "drawguess-doodles: unknown argument " << a << "\n";
      return 2;
    }
  }
  // atoi gives 0 for text that is not a number, so such a --per-word ends here too.
  if (out.empty() || perWord < 1) {
    std::cerr << "usage: drawguess-doodles [--per-word N] [--seed S] [--only WORD] -o raw.json\n";
    return 2;
  }

  nlohmann::json records = nlohmann::json::array();
  std::vector<std::pair<std::string, std::vector<std::vector<doodle::Path>>>> sheetRows;
  std::set<std::string> seen;
  // Set after parsing, so --challenges overrides --per-word wherever the two stand.
  if (challenges) perWord = 1;
  for (const doodle::WordEntry& entry :
       challenges ? doodle::ChallengeRegistry() : doodle::Registry()) {
    // Runs before the --only filter, so a duplicate is reported even when that word is not drawn,
    // and seen.size() is the word's place in the registry.
    if (!seen.insert(entry.word).second) {
      std::cerr << "drawguess-doodles: word registered twice: " << entry.word << "\n";
      return 1;
    }
    std::string needle = ",";
    needle.append(entry.word).append(",");
    // The needle ",cat," is found in ",cat,sun," but not in ",catfish,".
    if (!only.empty() && only.find(needle) == std::string::npos) continue;
    sheetRows.push_back({entry.word, {}});
    for (int v = 0; v < perWord; ++v) {
      // The seed depends on the word and variant, not on its neighbours, so --only gives the same
      // drawings as a full run. Unsigned arithmetic wraps harmlessly. std::hash may differ between
      // standard libraries, and the drawings with it.
      doodle::Doodle d(seed * 7919u + static_cast<uint32_t>(std::hash<std::string>{}(entry.word) % 100000u) * 31u +
                       static_cast<uint32_t>(v));
      entry.draw(d, v);
      sheetRows.back().second.push_back(d.Strokes());
      nlohmann::json strokes = nlohmann::json::array();
      for (const doodle::Path& s : d.Strokes()) {
        nlohmann::json xs = nlohmann::json::array(), ys = nlohmann::json::array();
        for (const doodle::Pt& p : s) {
          // Adding 0.5 before the cast rounds to nearest, which works because Stroke keeps
          // coordinates in 0..255: 254.6 becomes 255, and 255 itself stays 255.
          xs.push_back(static_cast<int>(p.x + 0.5f));
          ys.push_back(static_cast<int>(255.0f - p.y + 0.5f));  // the raw layout has y downward
        }
        // One stroke is a pair of equally long arrays, all x values and then all y values, not a
        // list of points.
        strokes.push_back({xs, ys});
      }
      char id[32];
      // The third registered word's variant 5 becomes mv000305. Filtered words still count, so an
      // id does not change under --only.
      std::snprintf(id, sizeof id, "mv%04zu%02d", seen.size(), v);
      records.push_back({{"key_id", id},
                         {"word", entry.word},
                         {"countrycode", "ZZ"},
                         {"recognized", true},
                         {"drawing", strokes}});
    }
  }
  // The sheet comes first, so if it fails the output file has not been opened or emptied.
  if (!svgPath.empty() && !WriteSheet(svgPath, sheetRows)) {
    std::cerr << "drawguess-doodles: cannot write " << svgPath << "\n";
    return 1;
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
