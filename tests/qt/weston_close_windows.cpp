// A weston module for tests: whenever something is written into the FIFO that
// TAMVELO_CLOSE_WINDOWS_FIFO names, the compositor asks every window to close, as a close button
// would (xdg_toplevel.close). Weston's headless backend has no input, so nothing else can. A FIFO
// and not a signal: weston 14 takes SIGUSR2 for a crash, and any thread of weston's that does not
// block a signal may receive it.
#include <fcntl.h>
#include <libweston/libweston.h>
#include <unistd.h>
#include <wayland-server-core.h>
// From libweston 11 on, the desktop part is a header of libweston's own.
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

#include <cstdint>
#include <cstdlib>

namespace {

int CloseAllWindows(int fifo, std::uint32_t /*mask*/, void* data) {
  char request[64];
  while (read(fifo, request, sizeof request) > 0) {
  }
  auto* compositor = static_cast<weston_compositor*>(data);
  int closed = 0;
  weston_layer* layer = nullptr;
  wl_list_for_each(layer, &compositor->layer_list, link) {
    weston_view* view = nullptr;
    wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
      if (weston_desktop_surface* window = weston_surface_get_desktop_surface(view->surface)) {
        weston_desktop_surface_close(window);
        ++closed;
      }
    }
  }
  weston_log("close-windows: asked %d windows to close\n", closed);
  return 0;
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/,
                                         char* /*argv*/[]) {
  const char* path = std::getenv("TAMVELO_CLOSE_WINDOWS_FIFO");
  if (path == nullptr) {
    weston_log("close-windows: TAMVELO_CLOSE_WINDOWS_FIFO names no FIFO\n");
    return -1;
  }
  // Opened for writing too, so that the FIFO never reports an end while no one writes into it.
  const int fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fifo < 0) {
    weston_log("close-windows: cannot open %s\n", path);
    return -1;
  }
  wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
  return wl_event_loop_add_fd(loop, fifo, WL_EVENT_READABLE, CloseAllWindows, compositor) != nullptr
             ? 0
             : -1;
}
