/*
 * Receives the game's single launch packet on the decoder's channel and accepts it only whole,
 * with exactly the picture and pixel-buffer descriptors at their fixed numbers.
 */
#include "picture_decoder/launch_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace pellamy {
namespace {

// More than any launch takes, so that a longer packet shows as cut.
constexpr std::size_t kMostLaunchBytes = 256;
constexpr int kDescriptorsSent = 2;

}  // namespace

std::optional<DecoderLaunch> ReceiveLaunch() {
  char packet[kMostLaunchBytes];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kDescriptorsSent)];
  iovec data{packet, sizeof packet};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got;
  do {
    // Retried when a signal interrupts the wait.
    got = recvmsg(kChannelDescriptor, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  const cmsghdr* rights = CMSG_FIRSTHDR(&message);
  // A closed channel reads 0, so nothing is returned; cut data or control, or a rights message
  // carrying another count of descriptors, is refused too.
  if (got <= 0 || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) || !rights ||
      rights->cmsg_type != SCM_RIGHTS ||
      rights->cmsg_len != CMSG_LEN(sizeof(int) * kDescriptorsSent)) {
    return std::nullopt;
  }
  int descriptors[kDescriptorsSent];
  std::memcpy(descriptors, CMSG_DATA(rights), sizeof descriptors);
  // The filter allows reading only from kPictureDescriptor, so descriptors that arrive at other
  // numbers are refused.
  if (descriptors[0] != kPictureDescriptor || descriptors[1] != kPixelBufferDescriptor) {
    return std::nullopt;
  }
  return ParseDecoderLaunchPacket(std::string_view(packet, std::size_t(got)));
}

}  // namespace pellamy
