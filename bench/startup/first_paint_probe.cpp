// Starts a program on the X server in DISPLAY and reports, as one line
//   <milliseconds from exec to the first drawing into one of its top-level windows> <peak RSS KiB>
// The drawing is seen through the DAMAGE extension; the program is ended once it has drawn.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Returns false when the server lacks DAMAGE. Otherwise `firstEvent` receives the base the server
// assigned to the extension's events, which main adds to XCB_DAMAGE_NOTIFY to recognise them.
bool InitDamage(xcb_connection_t* c, std::uint8_t& firstEvent) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
  if (ext == nullptr || ext->present == 0) return false;
  firstEvent = ext->first_event;
  // The protocol wants the version agreed before other DAMAGE requests; the reply itself is not
  // needed, only freed.
  std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    std::fprintf(stderr, "first_paint_probe: cannot reach the X server\n");
    return 1;
  }
  std::uint8_t damageEvent = 0;
  if (!InitDamage(c, damageEvent)) {
    std::fprintf(stderr, "first_paint_probe: the X server has no DAMAGE extension\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // On the root window this mask reports the creation of its direct children, which are the
  // top-level windows.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip: once this reply is back, the server has also handled the mask change before it,
  // so even a quick program's first window is reported.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    // Reached only when exec failed; _exit ends the child without running the exit handlers or
    // flushing the stdio buffers copied from the parent.
    _exit(127);
  }

  const auto deadline = start + std::chrono::seconds(20);
  double paintedMs = -1;
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (paintedMs < 0 && Clock::now() < deadline) {
    // Empties xcb's own queue before sleeping, since events already read from the socket would not
    // wake poll.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      // The top bit only marks events sent by another client, so it is masked off before
      // comparing.
      const std::uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        xcb_damage_create(c, xcb_generate_id(c), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // Without the flush the request could stay in the client's buffer during poll, and the
        // drawing would go unreported.
        xcb_flush(c);
      } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
        paintedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        break;
      }
    }
    // Wakes early on new data; the 10 ms cap lets the deadline be checked even when nothing
    // arrives.
    if (paintedMs < 0) poll(&fd, 1, 10);
  }

  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  // Reaps the child on the timeout path too, and yields the usage of this one process, with
  // ru_maxrss in KiB on Linux.
  wait4(pid, &status, 0, &usage);
  xcb_disconnect(c);
  if (paintedMs < 0) {
    std::fprintf(stderr, "first_paint_probe: %s drew nothing within 20 s\n", argv[1]);
    return 1;
  }
  std::printf("%.1f %ld\n", paintedMs, usage.ru_maxrss);
  return 0;
}
