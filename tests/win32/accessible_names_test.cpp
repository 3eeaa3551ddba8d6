// What a screen reader is told the fields and the output area are and are called.
#include <gtest/gtest.h>
#include <initguid.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "tests/support/designed_layout.h"
#include "tests/win32/form_test_fixture.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

using AccessibleNames = FormTest;

// Wine, for one, answers the annotation service with "not implemented".
bool SystemAnnotates(HWND window) {
  IAccPropServices* service = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&service)))) {
    return false;
  }
  const HRESULT result = service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_WINDOW),
                                                 CHILDID_SELF, PROPID_ACC_DESCRIPTION, L"probe");
  service->Release();
  return SUCCEEDED(result);
}

// A control's accessible object, released at the end of the scope.
class AccessibleOf {
 public:
  explicit AccessibleOf(HWND hwnd) {
    AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(&accessible_));
  }
  ~AccessibleOf() {
    if (accessible_ != nullptr) accessible_->Release();
  }
  AccessibleOf(const AccessibleOf&) = delete;
  AccessibleOf& operator=(const AccessibleOf&) = delete;

  std::wstring Name() const {
    if (accessible_ == nullptr) return L"(no accessible object)";
    BSTR name = nullptr;
    accessible_->get_accName(Self(), &name);
    std::wstring result = name != nullptr ? name : L"";
    SysFreeString(name);
    return result;
  }

  long Role() const {
    VARIANT role{};
    if (accessible_ == nullptr || FAILED(accessible_->get_accRole(Self(), &role))) return 0;
    return role.vt == VT_I4 ? role.lVal : 0;
  }

 private:
  static VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }

  IAccessible* accessible_ = nullptr;
};

// Where the system takes annotations, the designed names; everywhere, the fields and the output
// area are text to a screen reader, and each row caption begins the name of the field it names:
// with no annotation that is the name the system gives the field after the label before it.
TEST_F(AccessibleNames, fields_and_output_are_text_announced_by_their_designed_names) {
  const bool annotates = SystemAnnotates(Form().Handle());
  for (const layout::Control& control : designed::Controls()) {
    if (control.accessibleName.empty()) continue;
    const AccessibleOf accessible(Control(control.name));
    EXPECT_EQ(accessible.Role(), ROLE_SYSTEM_TEXT) << control.name;
    if (annotates) {
      EXPECT_EQ(accessible.Name(), Widen(control.accessibleName)) << control.name;
    }
  }
  for (const layout::Control& label : designed::Controls()) {
    if (label.buddy.empty()) continue;
    EXPECT_TRUE(AccessibleOf(Control(label.buddy)).Name().starts_with(Widen(label.text)))
        << label.buddy;
  }
}

// The live region changes that reached this thread, by the window they were raised on.
std::vector<HWND> liveRegionChanges;

void CALLBACK RecordLiveRegionChange(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child,
                                     DWORD, DWORD) {
  if (event == EVENT_OBJECT_LIVEREGIONCHANGED && object == OBJID_CLIENT && child == CHILDID_SELF) {
    liveRegionChanges.push_back(hwnd);
  }
}

// Each calculation raises one change of the output area's live region, after its listing is in,
// the same listing again included; clearing the fields and a conversion error raise none. The
// output area's live setting itself is an annotation, which Wine does not keep.
TEST_F(AccessibleNames, each_calculation_raises_one_live_region_change_on_the_output) {
  liveRegionChanges.clear();
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      &RecordLiveRegionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  const HWND out = Control(layout::kOutputAreaName);
  Click("Button1");
  Click("Button1");
  EXPECT_EQ(liveRegionChanges, std::vector<HWND>(2, out));
  Click("Button2");
  Type("Edit1", L"1-2");
  Click("Button1");
  EXPECT_EQ(boxes_.TakeSeen().size(), 1u);
  EXPECT_EQ(liveRegionChanges, std::vector<HWND>(2, out));
  UnhookWinEvent(hook);
}

}  // namespace
}  // namespace tamvelo::win32::test
