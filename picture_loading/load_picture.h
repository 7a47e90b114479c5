#pragma once

#include <QByteArrayView>
#include <QSize>

#include "picture_loading/picture_load.h"
#include "picture_reader/load_control.h"

namespace pellamy {

// Decodes a picture file's bytes in this process, as the decoder process
// does (DecodePictureFile, within the whole budget), then finishes the
// picture as the game does with what the decoder sends back
// (FinishedPicture): for the tests, the fuzzer and the benchmarks, which
// measure the decoder against the process around it.
PictureLoad DecodePicture(QByteArrayView file, QSize neededSize, LoadControl& control);

}  // namespace pellamy
