#pragma once

#include <windows.h>

namespace tamvelo::win32::test {

// A key held down in this thread's key state, where the controls, the dialog manager and the
// message boxes read modifiers, for as long as this lives.
class HeldKey {
 public:
  explicit HeldKey(BYTE key) : key_(key) { Set(0x80); }
  ~HeldKey() { Set(0); }
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;

 private:
  void Set(BYTE state) const {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[key_] = state;
    SetKeyboardState(keys);
  }

  BYTE key_;
};

}  // namespace tamvelo::win32::test
