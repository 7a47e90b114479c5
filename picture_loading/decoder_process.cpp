#include "picture_loading/decoder_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "picture_reader/decoder_launch.h"

namespace pellamy {
namespace {

// How often a load waiting for its decoder looks for a request to stop;
// the player never waits longer for 取消 to take.
constexpr int kStopCheckMilliseconds = 20;
// How long a killed decoder is given to end before it is left to end when
// it can: a kill takes effect at once, but for a read the kernel holds.
constexpr int kKillWaitMilliseconds = 100;

// A copy of descriptor numbered above those the decoder gets, so that
// putting the three in their places never overwrites one not yet placed.
UniqueDescriptor AboveDecoderDescriptors(int descriptor) {
  return UniqueDescriptor(fcntl(descriptor, F_DUPFD_CLOEXEC, kDecoderDescriptors));
}

std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& string : strings) pointers.push_back(const_cast<char*>(string.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// Every signal at its default, none blocked, whatever the game's threads
// do with theirs: a limit's signal ends the decoder.
struct SpawnAttributes {
  SpawnAttributes() {
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
  posix_spawnattr_t attributes;
};

struct SpawnDescriptors {
  SpawnDescriptors(int picture, int pixelBuffer, int reports) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, picture, kPictureDescriptor);
    posix_spawn_file_actions_adddup2(&actions, pixelBuffer, kPixelBufferDescriptor);
    posix_spawn_file_actions_adddup2(&actions, reports, kReportDescriptor);
  }
  ~SpawnDescriptors() { posix_spawn_file_actions_destroy(&actions); }
  posix_spawn_file_actions_t actions;
};

// Called directly: Debian 12's C library declares pidfd_open for C alone.
int ProcessDescriptor(pid_t id) { return int(syscall(SYS_pidfd_open, id, 0)); }

void Kill(int process) { syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0); }

}  // namespace

DecoderProcess::DecoderProcess(const std::vector<std::string>& command,
                               const std::vector<std::string>& environment, int picture,
                               int pixelBuffer) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  reports_.Reset(ends[0]);
  const UniqueDescriptor writeEnd(ends[1]);
  fcntl(reports_.Get(), F_SETFL, O_NONBLOCK);
  const UniqueDescriptor file = AboveDecoderDescriptors(picture);
  const UniqueDescriptor buffer = AboveDecoderDescriptors(pixelBuffer);
  const UniqueDescriptor writes = AboveDecoderDescriptors(writeEnd.Get());
  if (!file.IsOpen() || !buffer.IsOpen() || !writes.IsOpen()) return;
  const SpawnDescriptors descriptors(file.Get(), buffer.Get(), writes.Get());
  const SpawnAttributes attributes;
  pid_t id = -1;
  if (posix_spawn(&id, command.front().c_str(), &descriptors.actions, &attributes.attributes,
                  Pointers(command).data(), Pointers(environment).data()) != 0) {
    return;
  }
  id_ = id;
  process_.Reset(ProcessDescriptor(id));
  if (!process_.IsOpen()) {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    id_ = -1;
  }
}

DecoderProcess::~DecoderProcess() {
  if (!process_.IsOpen()) return;
  Kill(process_.Get());
  siginfo_t ending{};
  waitid(P_PIDFD, id_t(process_.Get()), &ending, WEXITED | WNOHANG);
}

DecoderEnding DecoderProcess::Watch(LoadControl& control) {
  if (!process_.IsOpen()) return {};
  std::optional<DecoderReport> last;
  bool piped = true;
  for (;;) {
    if (control.StopRequested()) return Killed(DecoderEnding::How::kStopped);
    pollfd watched[] = {{process_.Get(), POLLIN, 0}, {reports_.Get(), POLLIN, 0}};
    if (poll(watched, piped ? 2 : 1, kStopCheckMilliseconds) < 0 && errno != EINTR) {
      return Killed(DecoderEnding::How::kMalformed);
    }
    // What it wrote before it ended is all in the pipe by then.
    const bool ended = watched[0].revents != 0;
    if (piped && (watched[1].revents != 0 || ended)) {
      const Reading reading = ReadReports(control, last);
      if (reading == Reading::kMalformed) return Killed(DecoderEnding::How::kMalformed);
      piped = reading == Reading::kMore;
    }
    if (ended) return Ended(last);
  }
}

// Every whole record there is; a decoder says nothing after its last.
DecoderProcess::Reading DecoderProcess::ReadReports(LoadControl& control,
                                                    std::optional<DecoderReport>& last) {
  for (;;) {
    const ssize_t got = read(reports_.Get(), partial_.data() + partialBytes_,
                             partial_.size() - std::size_t(partialBytes_));
    if (got < 0) return errno == EAGAIN || errno == EINTR ? Reading::kMore : Reading::kMalformed;
    if (got == 0) return partialBytes_ == 0 ? Reading::kEnded : Reading::kMalformed;
    partialBytes_ += int(got);
    if (partialBytes_ < kDecoderReportBytes) continue;
    partialBytes_ = 0;
    const std::optional<DecoderReport> report = ParseDecoderReport(partial_);
    if (!report || last) return Reading::kMalformed;
    if (report->kind == DecoderReport::Kind::kProgress) {
      control.Report(report->done);
    } else {
      last = report;
    }
  }
}

DecoderEnding DecoderProcess::Ended(std::optional<DecoderReport> last) {
  siginfo_t ending{};
  if (waitid(P_PIDFD, id_t(process_.Get()), &ending, WEXITED) != 0) {
    return Killed(DecoderEnding::How::kMalformed);
  }
  process_.Reset();
  const bool exited = ending.si_code == CLD_EXITED;
  return {exited ? DecoderEnding::How::kExited : DecoderEnding::How::kKilled, ending.si_status,
          last};
}

DecoderEnding DecoderProcess::Killed(DecoderEnding::How how) {
  Kill(process_.Get());
  pollfd ended{process_.Get(), POLLIN, 0};
  if (poll(&ended, 1, kKillWaitMilliseconds) == 1) {
    siginfo_t ending{};
    waitid(P_PIDFD, id_t(process_.Get()), &ending, WEXITED);
    process_.Reset();
  }
  return {how, SIGKILL, std::nullopt};
}

}  // namespace pellamy
