// Loading the drawings file into the game's table against simdjson's plain DOM parse of the same
// text, side by side: the table may cost at most 1.1 times a DOM parse with a reused parser.
//
//   drawings_load_bench [benchmark flags]
//
// Files: data/Draws/Drawings.json when it exists ("shipped"), and a generated one ("large", fixed
// seed, about 77 MB): 300 words x 100 drawings of 6 to 12 strokes of 23 to 45 points. After the
// timings it prints the ratios, the game's own and those of its roads on one thread (word by
// word, and the whole document), and the memory one load adds at its peak. Timings on this VM
// drift between runs; steadier ratios come from
//   --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawings_file.h"

namespace {

struct Input {
  std::string name;
  std::string text;  // capacity includes the parser's padding
};

std::vector<Input>& Inputs() {
  static std::vector<Input> inputs;
  return inputs;
}

// A random walk that turns slowly, like a pen.
StrokeData MakeStroke(std::mt19937& rng) {
  std::uniform_int_distribution<int> points(23, 45), start(20, 235), color(0, 7);
  std::normal_distribution<float> turn(0.0f, 0.35f);
  StrokeData s;
  s.color = color(rng) < 6 ? 0 : color(rng);
  s.t.reset();
  float x = float(start(rng)), y = float(start(rng)), heading = float(rng() % 628) / 100.0f;
  const int n = points(rng);
  for (int i = 0; i < n; ++i) {
    heading += turn(rng);
    x = std::clamp(x + 6.0f * std::cos(heading), 0.0f, 255.0f);
    y = std::clamp(y + 6.0f * std::sin(heading), 0.0f, 255.0f);
    s.x.push_back(std::round(x));
    s.y.push_back(std::round(y));
  }
  return s;
}

std::string GenerateLargeFile() {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> strokes(6, 12);
  DrawingsTable table;
  for (int w = 0; w < 300; ++w) {
    const std::string word = "WORD " + std::to_string(w);
    for (int d = 0; d < 100; ++d) {
      DrawData drawing;
      drawing.key_id = std::to_string(4503599627370496ull + rng() % 1000000007ull);
      drawing.word = word;
      drawing.countrycode = "US";
      drawing.recognized = true;
      const int n = strokes(rng);
      for (int s = 0; s < n; ++s) drawing.drawing.push_back(MakeStroke(rng));
      table.Append(word, std::move(drawing));
    }
  }
  return DrawingsFile::Serialize(table);
}

void AddInput(std::string name, std::string text) {
  text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
  Inputs().push_back({std::move(name), std::move(text)});
}

// What a load leaves behind is freed outside the timing: loading is what is measured.
template <typename T>
void FreeUntimed(benchmark::State& state, T& result) {
  state.PauseTiming();
  { T gone = std::move(result); }
  state.ResumeTiming();
}

void GameTable(benchmark::State& state, const Input* input) {
  for (auto _ : state) {
    auto table = DrawingsFile::ParseInPlace(const_cast<std::string&>(input->text), input->name);
    if (!table.ok()) {
      state.SkipWithError(table.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(table->size());
    FreeUntimed(state, table);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input->text.size()));
}

// The game's path when its text arrives without padding: one copy first.
void GameTableCopying(benchmark::State& state, const Input* input) {
  const std::string_view view(input->text);
  for (auto _ : state) {
    auto table = DrawingsFile::Parse(view, input->name);
    if (!table.ok()) {
      state.SkipWithError(table.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(table->size());
    FreeUntimed(state, table);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input->text.size()));
}

// The word-by-word road whatever the file's size, on the calling thread alone.
void GameTableSplit(benchmark::State& state, const Input* input) {
  const std::string_view view(input->text);
  for (auto _ : state) {
    auto table = DrawingsFile::ParseSplit(view, input->name, unsigned(state.range(0)));
    if (!table.ok()) {
      state.SkipWithError(table.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(table->size());
    FreeUntimed(state, table);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input->text.size()));
}

// The whole document as one, on the calling thread (with a copy of the text first).
void GameTableWhole(benchmark::State& state, const Input* input) {
  const std::string_view view(input->text);
  for (auto _ : state) {
    auto table = DrawingsFile::ParseWhole(view, input->name);
    if (!table.ok()) {
      state.SkipWithError(table.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(table->size());
    FreeUntimed(state, table);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input->text.size()));
}

// A one-shot load, as the game does it: a new parser each time.
void SimdjsonDom(benchmark::State& state, const Input* input) {
  const simdjson::padded_string_view view(input->text);
  for (auto _ : state) {
    auto parser = std::make_unique<simdjson::dom::parser>();
    simdjson::dom::element root;
    if (parser->parse(view).get(root)) {
      state.SkipWithError("DOM parse failed");
      break;
    }
    benchmark::DoNotOptimize(root);
    FreeUntimed(state, parser);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input->text.size()));
}

// The DOM parse at its best: its buffers allocated once and reused.
void SimdjsonDomReused(benchmark::State& state, const Input* input) {
  const simdjson::padded_string_view view(input->text);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(view).get(root)) {
      state.SkipWithError("DOM parse failed");
      break;
    }
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input->text.size()));
}

// Remembers each run's time per iteration, for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      // With repetitions the median stands for the benchmark; a single run stands for itself.
      const std::string name = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        _ms[name] = r.GetAdjustedRealTime();
        _median.insert(name);
      } else if (r.run_type == Run::RT_Iteration && !_median.count(name)) {
        _ms[name] = r.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // ratio of `a` to `b`, or -1 when either did not run.
  double Ratio(const std::string& a, const std::string& b) const {
    auto ia = _ms.find(a), ib = _ms.find(b);
    if (ia == _ms.end() || ib == _ms.end() || ib->second <= 0) return -1;
    return ia->second / ib->second;
  }

 private:
  std::map<std::string, double> _ms;
  std::set<std::string> _median;
};

// Resident memory in kB: now ("VmRSS") or the peak since the last reset ("VmHWM").
long StatusKb(const char* field) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  }
  return -1;
}

bool ResetPeak() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

// Memory one load adds at its peak, over what the process held before it, in MB. A small load
// that fits in memory freed by earlier runs adds nothing.
template <typename Load>
double PeakMb(Load load) {
  const long before = StatusKb("VmRSS");
  if (!ResetPeak() || before < 0) return -1;
  load();
  return (StatusKb("VmHWM") - before) / 1024.0;
}

void PrintSummary(const RatioReporter& reporter) {
  std::printf("\nAgainst the DOM parse with a reused parser, unless it says (new):\n");
  std::printf("%-8s %6s %8s %12s %15s %15s %9s %9s\n", "file", "MB", "table", "table/(new)",
              "split 1 thread", "whole 1 thread", "table +MB", "DOM +MB");
  for (const Input& in : Inputs()) {
    const std::string reused = "SimdjsonDomReused/" + in.name;
    const double tablePeak = PeakMb([&] {
      auto t = DrawingsFile::ParseInPlace(const_cast<std::string&>(in.text), in.name);
      benchmark::DoNotOptimize(t.ok());
    });
    const double domPeak = PeakMb([&] {
      simdjson::dom::parser parser;
      simdjson::dom::element root;
      benchmark::DoNotOptimize(parser.parse(simdjson::padded_string_view(in.text)).get(root));
    });
    std::printf("%-8s %6.1f %8.2f %12.2f %15.2f %15.2f %9.0f %9.0f\n", in.name.c_str(),
                in.text.size() / 1e6, reporter.Ratio("GameTable/" + in.name, reused),
                reporter.Ratio("GameTable/" + in.name, "SimdjsonDom/" + in.name),
                reporter.Ratio("GameTableSplit/" + in.name + "/1", reused),
                reporter.Ratio("GameTableWhole/" + in.name, reused), tablePeak, domPeak);
  }
}

}  // namespace

// For a whole-process peak (/usr/bin/time -v) that shows one load and nothing else:
//   drawings_load_bench --write-large FILE          writes the generated file
//   drawings_load_bench --load-once table|dom FILE  reads FILE and loads it once
int LoadOnce(const std::string& how, const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::fprintf(stderr, "cannot read %s\n", path.c_str()), 1;
  std::ostringstream s;
  s << f.rdbuf();
  AddInput(path, std::move(s).str());
  const Input& in = Inputs().back();
  bool ok = false;
  if (how == "table") {
    ok = DrawingsFile::ParseInPlace(const_cast<std::string&>(in.text), path).ok();
  } else if (how == "dom") {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    ok = parser.parse(simdjson::padded_string_view(in.text)).get(root) == simdjson::SUCCESS;
  } else {
    ok = how == "none";
  }
  std::printf("%s %s: %s, text %.1f MB\n", how.c_str(), path.c_str(), ok ? "ok" : "failed",
              in.text.size() / 1e6);
  return ok ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write-large") {
    const std::string text = GenerateLargeFile();
    return std::ofstream(argv[2], std::ios::binary).write(text.data(), text.size()) ? 0 : 1;
  }
  if (argc == 4 && std::string(argv[1]) == "--load-once") return LoadOnce(argv[2], argv[3]);

  const std::string shipped = std::string(DG_SOURCE_DATA_DIR) + "/Draws/Drawings.json";
  if (std::ifstream f{shipped, std::ios::binary}) {
    std::ostringstream s;
    s << f.rdbuf();
    AddInput("shipped", std::move(s).str());
  }
  AddInput("large", GenerateLargeFile());
  for (const Input& in : Inputs()) {
    // Side by side per file, so the ratio compares runs made moments apart.
    benchmark::RegisterBenchmark(("GameTable/" + in.name).c_str(), GameTable, &in)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SimdjsonDom/" + in.name).c_str(), SimdjsonDom, &in)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SimdjsonDomReused/" + in.name).c_str(), SimdjsonDomReused, &in)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("GameTableCopying/" + in.name).c_str(), GameTableCopying, &in)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("GameTableSplit/" + in.name).c_str(), GameTableSplit, &in)
        ->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4);
    benchmark::RegisterBenchmark(("GameTableWhole/" + in.name).c_str(), GameTableWhole, &in)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
