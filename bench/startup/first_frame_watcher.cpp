// Starts a program on the X display and prints, on one line, the
// milliseconds from starting it to the first drawing into one of its
// top-level windows, and its peak resident memory at that moment:
//   first_frame_watcher PROGRAM [ARGS...]   ->   "ms=182.4 peak_kib=61234"
// It then kills the program. Meant for a bare X server with no window
// manager, where a program's top-level windows are children of the root.
//
// Every window created on the root gets an XDamage monitor before it can be
// mapped (the program has to map it and receive an Expose first), so the
// first damage report is the program's first painted frame: windows are
// created without a background, so mapping alone draws nothing.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/processes/child_process.h"

using namespace pellamy::bench;

namespace {

constexpr double kGiveUpMs = 30'000;
constexpr int kPollSliceMs = 50;

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "first_frame_watcher: %s\n", why);
  std::exit(1);
}

// The event code of DamageNotify on this connection.
uint8_t DamageNotifyCode(xcb_connection_t* x) {
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
  std::free(xcb_damage_query_version_reply(
      x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  return damage->first_event + XCB_DAMAGE_NOTIFY;
}

// Asks for CreateNotify on every new top-level window, and waits until the
// server has taken the request, so no window of the program is missed.
void WatchNewTopLevels(xcb_connection_t* x, int screen) {
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int skip = 0; skip < screen; ++skip) xcb_screen_next(&roots);
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, roots.data->root, XCB_CW_EVENT_MASK, &mask);
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

void MonitorDamage(xcb_connection_t* x, xcb_window_t window) {
  xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  xcb_flush(x);
}

bool HasExited(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Handles the events that arrived; true once a watched window was drawn.
bool HandleEvents(xcb_connection_t* x, uint8_t damageNotify) {
  bool painted = false;
  while (auto* event = xcb_poll_for_event(x)) {
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      MonitorDamage(x, reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
    }
    painted = painted || type == damageNotify;  // errors (type 0) are for InputOnly windows
    std::free(event);
  }
  return painted;
}

// Null once a window of the program was drawn, else why none was.
const char* WaitForFirstFrame(xcb_connection_t* x, uint8_t damageNotify, pid_t pid, double start) {
  pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
  while (!HandleEvents(x, damageNotify)) {
    if (xcb_connection_has_error(x)) return "lost the X connection";
    if (HasExited(pid)) return "the program ended before drawing a window";
    if (MonotonicMs() - start > kGiveUpMs) return "no window was drawn in time";
    poll(&connection, 1, kPollSliceMs);
  }
  return nullptr;
}

// VmHWM of a live process, in KiB: its peak resident memory so far.
long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  Fail("no VmHWM in /proc/PID/status");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  int screen = 0;
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(nullptr, &screen),
                                                                 &xcb_disconnect);
  if (xcb_connection_has_error(x.get())) Fail("cannot open the display");
  const uint8_t damageNotify = DamageNotifyCode(x.get());
  WatchNewTopLevels(x.get(), screen);

  const double start = MonotonicMs();
  const pid_t pid = StartChild(argv + 1);
  const char* failure = WaitForFirstFrame(x.get(), damageNotify, pid, start);
  const double elapsed = MonotonicMs() - start;
  const long peakKib = failure ? 0 : PeakResidentKib(pid);
  kill(pid, SIGKILL);
  ReapChild(pid);
  if (failure) Fail(failure);
  std::printf("ms=%.2f peak_kib=%ld\n", elapsed, peakKib);
  return 0;
}
