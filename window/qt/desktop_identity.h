#pragma once

namespace tamvelo {

// Ties the program's windows to its desktop entry org.tamvelo.Tamvelo: the X11 window class and
// the Wayland app id carry that id, and the windows get the icon of that name from the icon theme,
// or the program's own icon when the theme has none. Call before the first window is created.
void SetUpDesktopIdentity();

}  // namespace tamvelo
