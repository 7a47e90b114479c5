#include "bench/loading/deal_work.h"

#include "picture_loading/decoder_process_loader.h"
#include "pictures/picture_scaling.h"
#include "pictures/pieces.h"
#include "ui/window_layout.h"

namespace pellamy::bench {
namespace {

// The settings dialog asks for the whole board at the densest screen's
// device pixel ratio: 1 on the benchmarks' screens.
constexpr qreal kPixelRatio = 1;

// The game's loader, through this build's decoder, one for the process as
// in the game.
DecoderProcessLoader& Loader() {
  static const std::shared_ptr<DecoderProcessLoader> loader =
      DecoderProcessLoader::ForProgram(PELLAMY_DECODER);
  return *loader;
}

}  // namespace

DealtPicture LoadAndDeal(const QString& path) {
  LoadControl control;
  const PictureLoad load = Loader().Load(path, kBoardSize, control);
  if (load.failure) return {load.failure, {}, {}};
  DealtPicture dealt;
  dealt.pieces = CutIntoPieces(load.picture, kCellSize, kPixelRatio);
  dealt.preview = StretchForView(load.picture, kPreviewRect.size(), kPixelRatio);
  return dealt;
}

void PrepareToLoad() { Loader().Prepare(); }

}  // namespace pellamy::bench
