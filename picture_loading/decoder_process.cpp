#include "picture_loading/decoder_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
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
  explicit SpawnDescriptors(int channel) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, channel, kChannelDescriptor);
  }
  ~SpawnDescriptors() { posix_spawn_file_actions_destroy(&actions); }
  posix_spawn_file_actions_t actions;
};

// Called directly: Debian 12's C library declares pidfd_open for C alone.
int ProcessDescriptor(pid_t id) { return int(syscall(SYS_pidfd_open, id, 0)); }

void Kill(int process) { syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0); }

}  // namespace

DecoderProcess::DecoderProcess(const std::vector<std::string>& command,
                               const std::vector<std::string>& environment) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
  channel_.Reset(ends[0]);
  // Numbered above the decoder's own, so that putting it in its place
  // overwrites nothing still to be placed.
  const UniqueDescriptor decoderEnd(fcntl(ends[1], F_DUPFD_CLOEXEC, kDecoderDescriptors));
  close(ends[1]);
  if (decoderEnd.IsOpen()) Start(command, environment, decoderEnd.Get());
}

void DecoderProcess::Start(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment, int channel) {
  const SpawnDescriptors descriptors(channel);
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

bool DecoderProcess::Send(const DecoderLaunch& launch, int picture, int pixelBuffer) {
  pollfd ended{process_.Get(), POLLIN, 0};
  if (!process_.IsOpen() || poll(&ended, 1, 0) != 0) return false;
  std::string packet = DecoderLaunchPacket(launch);
  iovec data{packet.data(), packet.size()};
  const int descriptors[] = {picture, pixelBuffer};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof descriptors)] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  cmsghdr* rights = CMSG_FIRSTHDR(&message);
  rights->cmsg_level = SOL_SOCKET;
  rights->cmsg_type = SCM_RIGHTS;
  rights->cmsg_len = CMSG_LEN(sizeof descriptors);
  std::memcpy(CMSG_DATA(rights), descriptors, sizeof descriptors);
  ssize_t sent;
  do {
    sent = sendmsg(channel_.Get(), &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == ssize_t(packet.size()) && fcntl(channel_.Get(), F_SETFL, O_NONBLOCK) == 0;
}

DecoderEnding DecoderProcess::Watch(LoadControl& control) {
  if (!process_.IsOpen()) return {};
  std::optional<DecoderReport> last;
  bool listening = true;
  for (;;) {
    if (control.StopRequested()) return Killed(DecoderEnding::How::kStopped);
    pollfd watched[] = {{process_.Get(), POLLIN, 0}, {channel_.Get(), POLLIN, 0}};
    if (poll(watched, listening ? 2 : 1, kStopCheckMilliseconds) < 0 && errno != EINTR) {
      return Killed(DecoderEnding::How::kMalformed);
    }
    // What it sent before it ended is all in the channel by then.
    const bool ended = watched[0].revents != 0;
    if (listening && (watched[1].revents != 0 || ended)) {
      const Reading reading = ReadReports(control, last);
      if (reading == Reading::kMalformed) return Killed(DecoderEnding::How::kMalformed);
      listening = reading == Reading::kMore;
    }
    if (ended) return Ended(last);
  }
}

// Every record there is, each a packet of its own; a decoder says nothing
// after its last.
DecoderProcess::Reading DecoderProcess::ReadReports(LoadControl& control,
                                                    std::optional<DecoderReport>& last) {
  for (;;) {
    DecoderReportBytes record;
    const ssize_t got = recv(channel_.Get(), record.data(), record.size(), MSG_TRUNC);
    if (got < 0) return errno == EAGAIN || errno == EINTR ? Reading::kMore : Reading::kMalformed;
    if (got == 0) return Reading::kEnded;
    if (got != kDecoderReportBytes) return Reading::kMalformed;
    const std::optional<DecoderReport> report = ParseDecoderReport(record);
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
