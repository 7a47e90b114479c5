#pragma once

#include <QImage>

namespace artwork {

// A premultiplied drawing with its colours divided back by their alpha,
// exactly, as the files keep them. Qt's own conversion divides with the
// processor's approximate reciprocal, whose last bits differ from one maker
// of processors to another, so a semi-transparent edge pixel would come out
// one level apart on another machine.
QImage StraightAlpha(const QImage& premultiplied);

}  // namespace artwork
