#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

// What the huge-field benchmarks of both windows share: the texts they put into Edit1, one clock,
// and how times, memory and growth are printed.
namespace tamvelo::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

inline double MiB(double bytes) { return bytes / (1024.0 * 1024.0); }

// How many times the larger of two sizes tenfold apart costs the smaller; linear growth gives
// about 10. Zero when the smaller one took no measurable time.
inline double Ratio(double larger, double smaller) { return smaller > 0 ? larger / smaller : 0; }

// Field texts, tenfold apart.
inline constexpr std::size_t kSizes[] = {10'000, 100'000, 1'000'000, 10'000'000};

// The three kinds of huge field: digits and minus signs end in the conversion error's box,
// letters and digits read as 1 and end in the listing.
struct Kind {
  const char* name;
  const char* pattern;
  bool endsInBox;
};
inline constexpr Kind kKinds[] = {
    {"digits", "1", true}, {"minus signs", "-", true}, {"letters+digits", "a1b2c3d4e5", false}};

inline std::string FieldText(const Kind& kind, std::size_t size) {
  const std::string pattern = kind.pattern;
  std::string text;
  text.reserve(size);
  while (text.size() < size) text += pattern;
  text.resize(size);
  return text;
}

// One measured case. `fill` is the time to put the text into the field, `answer` the time from
// the click on Calculate until the box or the listing is shown, and `fieldFill` and
// `fieldFocusOut` the times a bare field takes to take the same text and to give the focus away,
// where the toolkit has one to measure. Memory is the peak above where the case started, for the
// field alone and for the whole program.
struct Figures {
  double fill = 0;
  double answer = 0;
  double fieldFill = 0;
  double fieldFocusOut = 0;
  double fieldBytes = 0;
  double programBytes = 0;
};

inline void PrintHeader() {
  std::printf("%-15s %10s %8s %9s %6s %11s %11s %9s %12s %9s %9s\n", "field", "size", "fill s",
              "answer s", "x prev", "edit fill s", "edit out s", "edit MiB", "program MiB",
              "peak B/ch", "own B/ch");
}

// `previous` is the same kind's case one tenth the size, or null for the first one.
inline void PrintRow(const Kind& kind, std::size_t size, const Figures& f,
                     const Figures* previous) {
  const double peakPerChar = f.programBytes / static_cast<double>(size);
  const double ownPerChar = (f.programBytes - f.fieldBytes) / static_cast<double>(size);
  char growth[16] = "-";
  char fieldFill[16] = "-";
  char focusOut[16] = "-";
  if (f.fieldFill > 0) std::snprintf(fieldFill, sizeof fieldFill, "%.3f", f.fieldFill);
  if (f.fieldFocusOut > 0) std::snprintf(focusOut, sizeof focusOut, "%.3f", f.fieldFocusOut);
  if (previous != nullptr) {
    std::snprintf(growth, sizeof growth, "%.1f", Ratio(f.answer, previous->answer));
  }
  std::printf("%-15s %10zu %8.3f %9.3f %6s %11s %11s %9.1f %12.1f %9.1f %9.1f\n", kind.name, size,
              f.fill, f.answer, growth, fieldFill, focusOut, MiB(f.fieldBytes), MiB(f.programBytes),
              peakPerChar, ownPerChar);
  std::fflush(stdout);
}

// Measures every size of every kind, or of the kind numbered `onlyKind` alone when it is 0 or
// more, and prints a row per case. `measure(kind, size)` gives the case's figures, or none when
// the window did not answer as expected; `leaveOut(kind, size, previous)` tells whether to pass
// over a size after the kind's previous one. Returns the program's exit code.
template <class Measure, class LeaveOut>
int RunCases(int onlyKind, Measure measure, LeaveOut leaveOut) {
  if (onlyKind <= 0) PrintHeader();
  for (int k = 0; k < static_cast<int>(std::size(kKinds)); ++k) {
    if (onlyKind >= 0 && k != onlyKind) continue;
    const Kind& kind = kKinds[static_cast<std::size_t>(k)];
    std::optional<Figures> previous;
    for (const std::size_t size : kSizes) {
      if (leaveOut(kind, size, previous)) continue;
      const std::optional<Figures> figures = measure(kind, size);
      if (!figures) {
        std::fprintf(stderr, "%s, %zu characters: the window did not answer as expected\n",
                     kind.name, size);
        return 1;
      }
      PrintRow(kind, size, *figures, previous ? &*previous : nullptr);
      previous = figures;
    }
  }
  return 0;
}

}  // namespace tamvelo::bench
