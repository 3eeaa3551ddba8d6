#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tamvelo::win32 {

// Puts `text` on the clipboard as Unicode text, for `owner`. False when the clipboard could not be
// opened or the memory for the text could not be had; the clipboard then keeps what it held.
bool PutOnClipboard(HWND owner, std::wstring_view text);

// The clipboard's Unicode text, or nothing when it holds none or cannot be opened.
std::optional<std::wstring> ClipboardText(HWND owner);

}  // namespace tamvelo::win32
