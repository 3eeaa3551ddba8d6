#pragma once

class QFont;

namespace tamvelo {

// Start-up's font set-up: makes Wine's Tahoma (Debian's fonts-wine) known when it is installed,
// since the system's font configuration usually does not list it, and makes the form's font the
// application's, so start-up never loads a second font for the application default.
void SetUpFonts();

// The form's font: Tahoma at the design's pixel height, or the system's sans font at that height.
QFont FormFont();

}  // namespace tamvelo
