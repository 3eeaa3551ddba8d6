#pragma once

namespace tamvelo {

// Qt ends the program with an abort when it cannot reach a display. While a guard lives, that
// fatal error becomes one line that says what to set, and exit code 2; the platform plugin's own
// complaints are held back and passed on only if start-up goes on.
class DisplayFailureGuard {
 public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace tamvelo
