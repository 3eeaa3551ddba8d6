// Splits the input at '\n' into up to twelve field texts (fields past the last piece keep their
// "1"), runs Calculate and checks what must hold for any input.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "commands/calculator_commands.h"
#include "commands/integer_text.h"
#include "solver/listing.h"
#include "tests/support/memory_window.h"

namespace {

using tamvelo::testing::MemoryWindow;

// Aborting makes the fuzzer report the input as a crash and, unlike assert, does not depend on
// NDEBUG.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// What a field must read as, decided without the program's own conversion: nullopt for a text that
// must raise the conversion error.
std::optional<std::int32_t> ExpectedValue(const MemoryWindow& window, int n) {
  const std::string& text = window.fields.at(MemoryWindow::Name(n));
  // Such texts count as 1 and raise no error, so they have to be sorted out before from_chars
  // could reject them.
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return 1;
  std::int32_t value = 0;
  // from_chars accepts a leading minus and reports an overflow, as for 2147483648. On 1-2 it stops
  // after the 1 without an error, which is why end is also compared with the end of the text.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Line(const char* label, const std::int32_t (&c)[4]) {
  return std::string(label) + ":" + std::to_string(c[0]) + "x + " + std::to_string(c[1]) + "y + " +
         std::to_string(c[2]) + "z = " + std::to_string(c[3]);
}

// A solution's line around its three numbers, as the listing writes the line of (0/0/0).
const std::string kZeroSolution = tamvelo::ResultLine(tamvelo::TSolution{0, 0, 0});
// Both pieces are cut from kZeroSolution, which must stay defined above them because objects in
// one file are initialised in order. The cuts at the first and last 0 hold as long as the fixed
// wording contains no 0.
const std::string kSolutionStart = kZeroSolution.substr(0, kZeroSolution.find('0'));
const std::string kSolutionEnd = kZeroSolution.substr(kZeroSolution.rfind('0') + 1);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  MemoryWindow window;
  window.recordLookups = false;
  std::size_t start = 0;
  for (int n = 1; n <= 12; ++n) {
    // Equality must go on, because the last piece may be empty. With the input 5 and a line feed,
    // start is 2 after the first piece, which equals the size, so Edit2 becomes empty; then start
    // is 3 and the other fields keep their text.
    if (start > input.size()) break;
    const std::size_t end = std::min(input.find('\n', start), input.size());
    window.fields[MemoryWindow::Name(n)] = std::string(input.substr(start, end - start));
    start = end + 1;
  }
  window.output = {"previous"};
  const auto fieldsBefore = window.fields;

  // Position i belongs to equation i / 4 and column i % 4 (x, y, z, right side). Edit4 at position
  // 6 is thus the z of equation II.
  constexpr int kOrder[12] = {1, 2, 3, 10, 6, 5, 4, 11, 9, 8, 7, 12};
  std::int32_t values[3][4] = {};
  std::optional<int> failing;
  // Stops at the first text that cannot convert, because the error must carry that one even if
  // later fields are bad too.
  for (int i = 0; i < 12 && !failing; ++i) {
    const auto v = ExpectedValue(window, kOrder[i]);
    if (v)
      values[i / 4][i % 4] = *v;
    else
      failing = kOrder[i];
  }

  // Only EConvertError is expected here; any other exception leaves the function and ends the run
  // as a crash.
  try {
    tamvelo::Button1Click(window);
    Check(!failing, "a text that does not convert was accepted");
    Check(window.output.size() == 4, "the listing has four lines");
    Check(window.output[0] == Line("I", values[0]), "line I echoes the fields");
    Check(window.output[1] == Line("II", values[1]), "line II echoes the fields");
    Check(window.output[2] == Line("III", values[2]), "line III echoes the fields");
    const std::string& result = window.output[3];
    Check(result == tamvelo::kCalculationFailed ||
              (result.starts_with(kSolutionStart) && result.ends_with(kSolutionEnd)),
          "the result line has its form");
  } catch (const tamvelo::EConvertError& e) {
    Check(failing.has_value(), "a valid text raised the conversion error");
    const std::string& text = fieldsBefore.at(MemoryWindow::Name(*failing));
    Check(std::string(e.what()) == tamvelo::ConversionMessage(text),
          "the message carries the first failing field's text");
    Check(window.output == std::vector<std::string>{"previous"}, "the output is untouched");
  }
  Check(window.fields == fieldsBefore, "reading never changes a field");
  return 0;
}
