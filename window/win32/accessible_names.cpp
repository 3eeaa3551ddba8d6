/*
 * Writes accessibility annotations onto the control windows and takes them off again. Both
 * functions open the annotation service for their own duration and return without effect where it
 * cannot be had. They pair window and layout entry by index, so the array must follow the order of
 * layout::kControls.
 */
#include "window/win32/accessible_names.h"

// Defines the service's GUIDs in this one file.
#include <initguid.h>
#include <oleacc.h>

#include <string>

#include "window/win32/utf8_text.h"

namespace tamvelo::win32 {

namespace {

// The annotation service, released at the end of the scope; null where the system has none.
class AnnotationService {
 public:
  AnnotationService() {
    // The result is not examined: a failed call leaves the pointer null, which the bool conversion
    // reports. Callers test that before using the arrow operator.
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(&service_));
  }
  ~AnnotationService() {
    if (service_ != nullptr) service_->Release();
  }
  AnnotationService(const AnnotationService&) = delete;
  AnnotationService& operator=(const AnnotationService&) = delete;

  IAccPropServices* operator->() const { return service_; }
  explicit operator bool() const { return service_ != nullptr; }

 private:
  IAccPropServices* service_ = nullptr;
};

// UI Automation's live setting, which oleacc.h does not declare, and its value Polite.
constexpr GUID kLiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

constexpr std::size_t kOut = layout::IndexOf(layout::kOutputAreaName);
// An index outside the table stops the build, so controls[kOut] needs no check at run time.
static_assert(kOut < layout::kControls.size());

}  // namespace

void AnnotateControls(const ControlWindows& controls) {
  const AnnotationService service;
  if (!service) return;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const std::string_view name = layout::kControls[i].accessibleName;
    if (name.empty()) continue;
    service->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            PROPID_ACC_NAME, Widen(name).c_str());
  }
  // The live setting is a number, so it goes through SetHwndProp as a VT_I4 variant, not as a
  // string.
  VARIANT polite{};
  polite.vt = VT_I4;
  polite.lVal = kPolite;
  service->SetHwndProp(controls[kOut], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                       kLiveSettingProperty, polite);
}

void ClearAnnotations(const ControlWindows& controls) {
  const AnnotationService service;
  if (!service) return;
  MSAAPROPID names[] = {PROPID_ACC_NAME};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // The same test as in AnnotateControls, so names are cleared just where they were set.
    if (layout::kControls[i].accessibleName.empty()) continue;
    service->ClearHwndProps(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, names, 1);
  }
  MSAAPROPID live[] = {kLiveSettingProperty};
  service->ClearHwndProps(controls[kOut], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, live, 1);
}

}  // namespace tamvelo::win32
