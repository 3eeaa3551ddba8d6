/*
 * Times Calculate at two depths: the whole command over an in-memory window, and SolveSystem alone
 * on one fixed system.
 */
#include <benchmark/benchmark.h>

#include "commands/calculator_commands.h"
#include "solver/listing.h"
#include "tests/support/memory_window.h"

namespace {

using tamvelo::testing::MemoryWindow;

MemoryWindow OneTwoThreeWindow() {
  MemoryWindow window;
  window.recordLookups = false;
  window.FillOneTwoThreeExample();
  return window;
}

void BM_CalculateCommand(benchmark::State& state) {
  // Built once outside the timed loop: Calculate leaves the fields unchanged and empties the
  // output before refilling it, so passes do equal work.
  MemoryWindow window = OneTwoThreeWindow();
  for (auto _ : state) {
    tamvelo::Button1Click(window);
    benchmark::DoNotOptimize(window.output.data());
  }
}
BENCHMARK(BM_CalculateCommand);

void BM_SolveSystem(benchmark::State& state) {
  tamvelo::TEquation e1{1, 1, 1, 6}, e2{1, 2, 3, 14}, e3{2, 1, 1, 7};
  for (auto _ : state) {
    // Makes the compiler assume e1 may have changed, so the solve is not computed once and reused.
    benchmark::DoNotOptimize(e1);
    benchmark::DoNotOptimize(tamvelo::SolveSystem(e1, e2, e3));
  }
}
BENCHMARK(BM_SolveSystem);

}  // namespace

BENCHMARK_MAIN();
