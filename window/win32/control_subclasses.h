#pragma once

#include <windows.h>

namespace tamvelo::win32 {

// A group box does not pass on what its controls send their parent; this makes it hand their
// notifications and colour requests to the form, so the form answers for all its controls, and
// keeps it open for as long as the form is.
void JoinToForm(HWND groupBox, HWND form);

// A multi-line edit field asks the dialog manager for every key, Tab included; this lets Tab and
// Shift+Tab move the focus on, as from every other control.
void LetTabLeave(HWND multiLineEdit);

// A single-line edit field holds one line: a paste inserts only the first line of the clipboard's
// text, by the rule of text/first_line.h. Wine's control cuts at the first LF but keeps a lone
// CR; this reads a paste by the one rule whatever the control would do.
void PasteOnlyFirstLines(HWND singleLineEdit);

}  // namespace tamvelo::win32
