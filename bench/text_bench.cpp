// A label's cost with texts from outside: a name or a label of any size must not slow a frame.
// BM_HugeLabelSet: a new 10 MB text laid out into a 900 x 200 label (the frame it arrives in);
// BM_HugeLabelFrame: the frames after it, where the layout is kept.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

std::string Huge(char variant) {
  std::string s;
  s.reserve(10 * 1024 * 1024);
  while (s.size() < 10 * 1024 * 1024) s += "abc def ";
  s[0] = variant;
  return s;
}

Text& Label() {
  RectTransform& rt = RectTransform::Create("label");
  rt.SetSize({900, 200});
  Text& t = rt.gameObject().AddComponent<Text>();
  t.minFontSize = 36;
  t.wrap = false;
  return t;
}

void BM_HugeLabelSet(benchmark::State& state) {
  App app;
  Text& t = Label();
  const std::string texts[2] = {Huge('a'), Huge('b')};
  int i = 0;
  for (auto _ : state) {
    t.text = texts[i++ % 2];
    benchmark::DoNotOptimize(t.layout().lines.size());
  }
}
BENCHMARK(BM_HugeLabelSet)->Unit(benchmark::kMillisecond);

void BM_HugeLabelFrame(benchmark::State& state) {
  App app;
  Text& t = Label();
  t.text = Huge('a');
  t.layout();
  for (auto _ : state) benchmark::DoNotOptimize(t.layout().lines.size());
}
BENCHMARK(BM_HugeLabelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
