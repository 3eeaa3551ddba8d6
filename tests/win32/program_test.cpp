// tamvelo.exe itself, started as a user would: it shows its window, reports a conversion error
// under the title its file name gives, goes on, keeps its window whole on Escape, and ends cleanly
// when its window is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>

#include "solver/listing.h"
#include "tests/conversion_error_cases.h"
#include "tests/win32/support/message_box_watcher.h"
#include "tests/win32/support/window_reading.h"
#include "window/layout/form_layout.h"
#include "window/win32/form1.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

// Long enough for Wine to start a process; only reached when something is wrong.
constexpr DWORD kPatienceMs = 20000;

std::wstring FolderOfThisProgram() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

// The program's window once it shows; null when the program ended first or the wait gave up.
HWND WaitForForm(const PROCESS_INFORMATION& process) {
  for (DWORD waited = 0; waited < kPatienceMs; waited += 20) {
    if (const HWND form = FindVisibleTopLevelWindow(process.dwProcessId, L"TForm1")) return form;
    if (WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) return nullptr;
  }
  return nullptr;
}

// Why no window came: a program that ended had Wine fail to start it, or failed before its window.
std::string NoFormReason(HANDLE process) {
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeProcess(process, &exitCode);
  if (exitCode == STILL_ACTIVE) return "tamvelo.exe runs but showed no window";
  std::ostringstream reason;
  reason << "tamvelo.exe did not start: it ended with exit code 0x" << std::hex << exitCode
         << " before it showed its window";
  return reason.str();
}

// The running program's control of that layout name, found by its control id as any tool finds
// it from outside; null once it is gone.
HWND ControlOf(HWND form, std::string_view name) {
  const std::size_t index = layout::IndexOf(name);
  const std::string_view parent = layout::kControls[index].parent;
  return GetDlgItem(parent == layout::kForm1.name ? form : ControlOf(form, parent),
                    ControlId(index));
}

// Waits until the text of `window`, in the program, is `text`; false when the window went away or
// the wait gave up.
bool WaitForText(HWND window, std::wstring_view text) {
  for (DWORD waited = 0; waited < kPatienceMs && IsWindow(window); waited += 20) {
    if (WindowText(window) == text) return true;
    Sleep(20);
  }
  return false;
}

// A started program, ended by force only if the test did not see it end.
struct StartedProgram {
  PROCESS_INFORMATION process{};
  ~StartedProgram() {
    if (process.hProcess == nullptr) return;
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
};

struct ProgramCase {
  const char* name;
  const wchar_t* fileName;
  const wchar_t* title;
};
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class Program : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    const std::wstring built = FolderOfThisProgram() + L"tamvelo.exe";
    path_ = built;
    if (std::wstring_view(GetParam().fileName) == L"tamvelo.exe") return;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    copyFolder_ = std::wstring(temp) + L"tamvelo-copy-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(copyFolder_.c_str(), nullptr);
    path_ = copyFolder_ + L"\\" + GetParam().fileName;
    ASSERT_TRUE(CopyFileW(built.c_str(), path_.c_str(), FALSE));
  }

  void TearDown() override {
    if (copyFolder_.empty()) return;
    DeleteFileW(path_.c_str());
    RemoveDirectoryW(copyFolder_.c_str());
  }

  std::wstring path_;
  std::wstring copyFolder_;
};

TEST_P(Program, shows_its_window_reports_under_its_own_title_and_ends_when_closed) {
  StartedProgram program;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring commandLine = L"\"" + path_ + L"\"";
  ASSERT_TRUE(CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &program.process));
  MessageBoxWatcher boxes(program.process.dwProcessId);

  const HWND form = WaitForForm(program.process);
  ASSERT_NE(form, nullptr) << NoFormReason(program.process.hProcess);
  EXPECT_EQ(WindowText(form), Widen(layout::kForm1.caption));

  const HWND edit1 = ControlOf(form, "Edit1");
  ASSERT_NE(edit1, nullptr);
  SendMessageW(edit1, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1-2"));
  PostMessageW(ControlOf(form, "Button1"), BM_CLICK, 0, 0);

  const std::vector<SeenMessageBox> seen = boxes.WaitForBox(kPatienceMs);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, GetParam().title);
  EXPECT_EQ(seen[0].text, Widen(testing::ConversionReport("1-2")));
  EXPECT_TRUE(seen[0].okOnly);

  PostMessageW(form, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(program.process.hProcess, kPatienceMs), WAIT_OBJECT_0);
  DWORD exitCode = 1;
  GetExitCodeProcess(program.process.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
  EXPECT_TRUE(boxes.TakeSeen().empty());
}

TEST(ProgramKeys, escape_in_the_output_area_a_field_or_a_button_leaves_the_window_whole) {
  StartedProgram program;
  std::wstring path = FolderOfThisProgram() + L"tamvelo.exe";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring commandLine = L"\"" + path + L"\"";
  ASSERT_TRUE(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &program.process));
  const HWND form = WaitForForm(program.process);
  ASSERT_NE(form, nullptr) << NoFormReason(program.process.hProcess);
  const HWND edit1 = ControlOf(form, "Edit1");
  SendMessageW(edit1, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"));

  for (const std::string_view name :
       std::array<std::string_view, 3>{layout::kOutputAreaName, "Edit1", "Button1"}) {
    const HWND control = ControlOf(form, name);
    PostMessageW(control, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(control, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u));
  }
  // Reset shows that the keys are handled; whatever they posted in turn comes before Calculate.
  PostMessageW(ControlOf(form, "Button2"), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitForText(edit1, L"1"));
  PostMessageW(ControlOf(form, "Button1"), BM_CLICK, 0, 0);

  EXPECT_TRUE(WaitForText(ControlOf(form, layout::kOutputAreaName),
                          L"I:1x + 1y + 1z = 1\r\nII:1x + 1y + 1z = 1\r\nIII:1x + 1y + 1z = 1\r\n" +
                              Widen(kCalculationFailed)));
  for (const layout::Control& control : layout::kControls) {
    EXPECT_TRUE(IsWindowVisible(ControlOf(form, control.name))) << control.name;
  }
  PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(program.process.hProcess, kPatienceMs), WAIT_OBJECT_0);
}

INSTANTIATE_TEST_SUITE_P(Names, Program,
                         ::testing::Values(ProgramCase{"as_built", L"tamvelo.exe", L"tamvelo"},
                                           ProgramCase{"renamed", L"ReCHNER.EXE", L"Rechner"}),
                         [](const ::testing::TestParamInfo<ProgramCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace tamvelo::win32::test
