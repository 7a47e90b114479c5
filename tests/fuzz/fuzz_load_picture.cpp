// Feeds arbitrary bytes to the loader the settings dialog uses, and treats
// whatever loads as the next deal would: cut into 3 x 3 pieces at the size
// the board shows them, and stretched for the settings preview.

#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>

#include "picture_loading/load_picture.h"
#include "pictures/picture_scaling.h"
#include "pictures/pieces.h"
#include "ui/window_layout.h"

namespace {

// What the settings dialog asks for: the board at a device pixel ratio of 2.
constexpr QSize kNeeded(2 * 3 * pellamy::kCellSize.width(), 2 * 3 * pellamy::kCellSize.height());

// A loaded picture must be one the board can show: nine whole pieces.
void DealLikeTheGame(const QImage& picture) {
  for (const QImage& piece : pellamy::CutIntoPieces(picture, pellamy::kCellSize, 1.0)) {
    if (piece.size() != pellamy::kCellSize) std::abort();
  }
  if (pellamy::StretchForView(picture, pellamy::kCellSize, 1.0).isNull()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  pellamy::LoadControl control;
  const pellamy::PictureLoad load = pellamy::DecodePicture(file, kNeeded, control);
  if (load.failure.has_value() != load.picture.isNull()) std::abort();
  if (!load.failure) DealLikeTheGame(load.picture);
  return 0;
}
