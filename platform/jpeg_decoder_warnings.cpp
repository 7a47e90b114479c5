#include "platform/jpeg_decoder_warnings.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace pellamy {
namespace {

// Qt's logging category for its JPEG decoder, and the decoder's wording
// of the warnings that mean lost picture data.
constexpr char kDecoderCategory[] = "qt.gui.imageio.jpeg";
constexpr std::string_view kLostData[] = {
    "Corrupt JPEG data: premature end of data segment",
    "Corrupt JPEG data: bad Huffman code",
    "Corrupt JPEG data: bad arithmetic code",
    "Corrupt JPEG data: found marker",  // where a restart marker belongs
    "Premature end of JPEG file",
    "Inconsistent progression sequence",
};
constexpr char kExtraBytes[] = "Corrupt JPEG data: %u extraneous bytes before marker";
// Cameras that leave bytes before a marker leave one to a few; picture
// data that runs on for more than this after the last block did not fit
// its frame (a zeroed stretch in the middle of a photo reads so).
constexpr unsigned kHarmlessExtraBytes = 64;

std::atomic<QtMessageHandler> passOn{nullptr};
thread_local JpegDecoderWarnings* listening = nullptr;

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (listening && context.category && std::strcmp(context.category, kDecoderCategory) == 0) {
    listening->Note(message.toUtf8().constData());
  } else if (const QtMessageHandler handler = passOn.load()) {
    handler(type, context, message);
  }
}

}  // namespace

// Installed afresh each time, so that a handler installed since (a test
// framework's, say) is kept and messages other than the decoder's go on
// to it.
JpegDecoderWarnings::JpegDecoderWarnings() {
  const QtMessageHandler previous = qInstallMessageHandler(HandleMessage);
  if (previous != HandleMessage) passOn.store(previous);
  listening = this;
}

JpegDecoderWarnings::~JpegDecoderWarnings() { listening = nullptr; }

void JpegDecoderWarnings::Note(const char* message) {
  unsigned extraBytes = 0;
  if (std::sscanf(message, kExtraBytes, &extraBytes) == 1) {
    lost_ |= extraBytes > kHarmlessExtraBytes;
    return;
  }
  for (const std::string_view lost : kLostData)
    lost_ |= std::string_view(message).starts_with(lost);
}

}  // namespace pellamy
