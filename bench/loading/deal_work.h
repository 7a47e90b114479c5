#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "picture_reader/load_failure.h"
#include "pictures/pieces.h"

namespace pellamy::bench {

// What the game makes of a picture file the player loads: the picture
// decoded as the settings dialog asks for it, then cut and scaled into the
// pieces and the preview as a deal does, at a device pixel ratio of 1.
struct DealtPicture {
  std::optional<LoadFailure> failure;
  Pieces pieces;
  QImage preview;
};

DealtPicture LoadAndDeal(const QString& path);

// What the settings dialog does while the player chooses a file: starts the
// decoder the next LoadAndDeal will hand the file to.
void PrepareToLoad();

}  // namespace pellamy::bench
