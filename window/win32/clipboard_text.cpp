#include "window/win32/clipboard_text.h"

#include <algorithm>
#include <cwchar>

namespace tamvelo::win32 {

namespace {

// The clipboard, open for as long as this lives.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~OpenClipboardScope() {
    if (open_) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

// Memory that goes back to the system unless the clipboard takes it.
class GlobalText {
 public:
  explicit GlobalText(std::size_t bytes) : memory_(GlobalAlloc(GMEM_MOVEABLE, bytes)) {}
  ~GlobalText() {
    if (memory_ != nullptr) GlobalFree(memory_);
  }
  GlobalText(const GlobalText&) = delete;
  GlobalText& operator=(const GlobalText&) = delete;

  HGLOBAL Get() const { return memory_; }
  void Release() { memory_ = nullptr; }

 private:
  HGLOBAL memory_;
};

// A global memory block, locked for as long as this lives; Data() is null when it cannot be.
class GlobalLockScope {
 public:
  explicit GlobalLockScope(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~GlobalLockScope() {
    if (data_ != nullptr) GlobalUnlock(memory_);
  }
  GlobalLockScope(const GlobalLockScope&) = delete;
  GlobalLockScope& operator=(const GlobalLockScope&) = delete;

  void* Data() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

}  // namespace

bool PutOnClipboard(HWND owner, std::wstring_view text) {
  GlobalText memory((text.size() + 1) * sizeof(wchar_t));
  if (memory.Get() == nullptr) return false;
  {
    const GlobalLockScope lock(memory.Get());
    auto* target = static_cast<wchar_t*>(lock.Data());
    if (target == nullptr) return false;
    std::copy(text.begin(), text.end(), target);
    target[text.size()] = L'\0';
  }

  const OpenClipboardScope clipboard(owner);
  if (!clipboard.IsOpen() || !EmptyClipboard()) return false;
  if (SetClipboardData(CF_UNICODETEXT, memory.Get()) == nullptr) return false;
  memory.Release();
  return true;
}

std::optional<std::wstring> ClipboardText(HWND owner) {
  const OpenClipboardScope clipboard(owner);
  if (!clipboard.IsOpen()) return std::nullopt;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return std::nullopt;
  const GlobalLockScope lock(data);
  const auto* text = static_cast<const wchar_t*>(lock.Data());
  if (text == nullptr) return std::nullopt;
  // Another program's block may lack its terminator: read no further than the block goes.
  const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  return std::wstring(text, wcsnlen(text, capacity));
}

}  // namespace tamvelo::win32
