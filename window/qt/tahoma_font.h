#pragma once

class QFont;

namespace tamvelo {

// Makes Wine's Tahoma (Debian's fonts-wine) known to the application when it is installed, since
// the system's font configuration usually does not list it.
void AddWineTahoma();

// The form's font: Tahoma at the design's pixel height, or the system's sans font at that height.
QFont FormFont();

}  // namespace tamvelo
