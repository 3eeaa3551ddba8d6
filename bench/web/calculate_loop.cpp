// Calculate on the in-memory window, compiled as the page is, for the web benchmark to time in the
// browser against the native Google Benchmark.
#include <emscripten/bind.h>

#include <chrono>

#include "commands/calculator_commands.h"
#include "tests/support/memory_window.h"

namespace {

double NanosecondsPerCalculate(int calls) {
  tamvelo::testing::MemoryWindow window;
  window.recordLookups = false;
  window.FillOneTwoThreeExample();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) tamvelo::Button1Click(window);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / calls;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tamvelo_calculate_bench) {
  emscripten::function("nanosecondsPerCalculate", &NanosecondsPerCalculate);
}
