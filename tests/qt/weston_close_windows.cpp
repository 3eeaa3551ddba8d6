// A weston module for tests: on SIGUSR2 the compositor asks every window to close, as a close
// button would (xdg_toplevel.close). Weston's headless backend has no input, so nothing else can.
#include <libweston/libweston.h>
// From libweston 11 on, the desktop part is a header of libweston's own.
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <wayland-server-core.h>

#include <csignal>

namespace {

int CloseAllWindows(int /*signal*/, void* data) {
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
  wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
  return wl_event_loop_add_signal(loop, SIGUSR2, CloseAllWindows, compositor) != nullptr ? 0 : -1;
}
