// What a screen reader is told the fields and the output area are called.
#include <gtest/gtest.h>
#include <initguid.h>
#include <oleacc.h>

#include <string>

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

std::wstring AccessibleNameOf(HWND hwnd) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible)))) {
    return L"(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  accessible->get_accName(self, &name);
  std::wstring result = name != nullptr ? name : L"";
  SysFreeString(name);
  accessible->Release();
  return result;
}

TEST_F(AccessibleNames, fields_and_output_are_announced_by_their_designed_names) {
  if (!SystemAnnotates(Form().Handle())) GTEST_SKIP() << "no dynamic annotation on this system";
  for (const layout::Control& control : designed::Controls()) {
    if (control.accessibleName.empty()) continue;
    EXPECT_EQ(AccessibleNameOf(Control(control.name)), Widen(control.accessibleName))
        << control.name;
  }
}

}  // namespace
}  // namespace tamvelo::win32::test
