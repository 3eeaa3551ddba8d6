#pragma once

namespace tamvelo {

// Qt ends the program with an abort when no platform plugin can start. While a guard lives (around
// the application's construction), that fatal error becomes one German line naming the real cause
// and exit code 2. Everything the plugins and their libraries say meanwhile, through Qt or straight
// onto standard error, is held back and passed on only if start-up goes on. (So is a crash report
// written in that time, such as a sanitizer's: it is lost with the crash.)
class DisplayFailureGuard {
 public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace tamvelo
