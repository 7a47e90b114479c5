#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "picture_loading/unique_descriptor.h"
#include "picture_reader/decoder_launch.h"
#include "picture_reader/decoder_report.h"
#include "picture_reader/load_control.h"

namespace pellamy {

// How a decoder process ended, as far as the game could see.
struct DecoderEnding {
  enum class How {
    kStopped,    // asked to stop: it was killed, and may not have ended yet
    kExited,     // code says with what
    kKilled,     // by signal: a crash, a filtered system call, a limit
    kUnstarted,  // it could not be started at all
    kMalformed,  // it sent what no decoder would: it was killed
  };

  How how = How::kUnstarted;
  int code = 0;                       // the exit code, or the signal
  std::optional<DecoderReport> last;  // its last report, a picture or a refusal
};

// One decoder process, started with its end of a channel (a socket of
// packets) at the descriptor decoder_launch.h names, /dev/null on the
// standard three, and nothing else the game has open; it may be started
// before the player has chosen a file, and is sent the launch, the file and
// the pixel buffer then. It is watched through a descriptor of its own (a
// pidfd), which no other process can take over, and killed by it.
class DecoderProcess {
 public:
  // program, then arguments; environment is the whole environment it gets.
  DecoderProcess(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment);
  // Kills it if it still runs; reaps it if it has ended.
  ~DecoderProcess();
  DecoderProcess(const DecoderProcess&) = delete;
  DecoderProcess& operator=(const DecoderProcess&) = delete;

  // Relays its progress to control until it ends, or until control asks
  // for a stop, or it sends what no decoder would: then it is killed at
  // once, and left unreaped if it does not end within a tenth of a second
  // (a process stuck in a read of a disk that stopped answering ends only
  // when the read returns).
  DecoderEnding Watch(LoadControl& control);

  // Hands it the picture file and the pixel buffer, with the launch; false
  // when it cannot take them (it was never started, or has ended).
  bool Send(const DecoderLaunch& launch, int picture, int pixelBuffer);

  // Whether it was killed and has not been seen to end; then its pidfd,
  // for whoever waits for it to end.
  bool IsLeftRunning() const { return process_.IsOpen(); }
  UniqueDescriptor TakeProcess() { return std::move(process_); }
  pid_t Id() const { return id_; }

 private:
  enum class Reading { kMore, kEnded, kMalformed };

  void Start(const std::vector<std::string>& command, const std::vector<std::string>& environment,
             int channel);

  Reading ReadReports(LoadControl& control, std::optional<DecoderReport>& last);
  DecoderEnding Ended(std::optional<DecoderReport> last);
  DecoderEnding Killed(DecoderEnding::How how);

  pid_t id_ = -1;
  UniqueDescriptor process_;  // a pidfd
  UniqueDescriptor channel_;  // the game's end
};

}  // namespace pellamy
