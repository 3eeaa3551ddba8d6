// Huge field texts in the real Win32 window: for each kind and size, the time to put the text into
// Edit1, the time from Calculate until the error box or the listing is shown, and the process's
// peak working set above where the run started, for a bare EDIT control holding the text and for
// the whole program. The peak never falls, so each row's figure is the largest so far; with sizes
// tenfold apart that is the row's own, and the second argument picks one kind (0 to 2) so that
// each kind can run in a process of its own. Once filling a field has taken longer than the limit
// (the first argument, in seconds), larger sizes of that kind are left out: that time is the EDIT
// control's own, which under Wine grows with the square of some texts' length.
#include <objbase.h>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/huge_fields/figures.h"
#include "tests/win32/support/message_box_watcher.h"
#include "tests/win32/support/queued_messages.h"
#include "window/layout/form_layout.h"
#include "window/win32/form1.h"
#include "window/win32/utf8_text.h"

namespace {

using tamvelo::bench::Clock;
using tamvelo::bench::Figures;
using tamvelo::bench::Kind;
using tamvelo::bench::Seconds;
using tamvelo::win32::Form1;
using tamvelo::win32::test::DispatchQueuedMessages;
using tamvelo::win32::test::MessageBoxWatcher;
using tamvelo::win32::test::SeenMessageBox;

double PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.PeakWorkingSetSize);
}

double BareEditBytes(const std::wstring& text, double start) {
  const HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                                    41, 21, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextW(edit, text.c_str());
  UpdateWindow(edit);
  DestroyWindow(edit);
  return PeakWorkingSet() - start;
}

// Returns nothing when the window answered otherwise than expected.
std::optional<Figures> MeasureProgram(const std::wstring& text, bool expectBox, double start) {
  Form1 form(GetModuleHandleW(nullptr));
  form.Show(SW_SHOWNORMAL);
  DispatchQueuedMessages(form);
  Figures figures;

  const Clock::time_point filling = Clock::now();
  SetWindowTextW(form.Control("Edit1"), text.c_str());
  DispatchQueuedMessages(form);
  figures.fill = Seconds(Clock::now() - filling);

  std::optional<MessageBoxWatcher> boxes;
  boxes.emplace(GetCurrentProcessId(), 1);
  const Clock::time_point clicked = Clock::now();
  PostMessageW(form.Control("Button1"), BM_CLICK, 0, 0);
  DispatchQueuedMessages(form);
  const Clock::time_point listed = Clock::now();
  const std::vector<SeenMessageBox> seen = boxes->TakeSeen();
  boxes.reset();
  const bool sawBox = !seen.empty();
  const Clock::time_point answered = sawBox ? seen.front().shownAt : listed;
  figures.answer = Seconds(answered - clicked);
  figures.programBytes = PeakWorkingSet() - start;
  const bool hasListing = GetWindowTextLengthW(form.Control(tamvelo::layout::kOutputAreaName)) > 0;
  if (sawBox != expectBox || hasListing == expectBox) return std::nullopt;
  return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The thread the window lives on, set up as the program sets up its own.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const double limit = argc > 1 ? std::atof(argv[1]) : 10.0;
  const int onlyKind = argc > 2 ? std::atoi(argv[2]) : -1;
  const double start = PeakWorkingSet();
  return tamvelo::bench::RunCases(
      onlyKind,
      [start](const Kind& kind, std::size_t size) {
        const std::wstring text = tamvelo::win32::Widen(tamvelo::bench::FieldText(kind, size));
        const double fieldBytes = BareEditBytes(text, start);
        std::optional<Figures> figures = MeasureProgram(text, kind.endsInBox, start);
        if (figures) figures->fieldBytes = fieldBytes;
        return figures;
      },
      [limit](const Kind& kind, std::size_t size, const std::optional<Figures>& previous) {
        if (!previous || previous->fill <= limit) return false;
        std::printf("%-15s %10zu left out: filling the previous size took %.1f s\n", kind.name,
                    size, previous->fill);
        return true;
      });
}
