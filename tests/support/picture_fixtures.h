#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "picture_reader/load_failure.h"

class QTemporaryDir;

namespace pellamy::testing {

// A picture of columns x rows flat blocks, block k (row by row from the
// top-left) in BlockColour(k): turning, mirroring, swapped channels and
// wrong cuts all show in it.
QImage BlocksPicture(QSize size, int columns, int rows);
QColor BlockColour(int block);

// Whether two colours are the same, give or take JPEG's losses.
bool AboutTheSame(QColor got, QColor want);

// Whether a decoded picture shows the expected one: same size, and the same
// colours, give or take JPEG's losses, at points away from block edges.
bool LooksLike(const QImage& decoded, const QImage& expected);

QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false);

// The JPEG with an EXIF block inserted after its start marker: the
// orientation tag (1-8, 6 = turn a quarter clockwise to stand upright), and
// any thumbnail bytes after it, as cameras store a small preview there.
QByteArray WithExif(const QByteArray& jpeg, int orientation, const QByteArray& thumbnail = {});

// A picture file that loads, and the picture it must show.
struct GoodFixture {
  const char* name;
  QString fileName;
  QByteArray bytes;
  QImage shows;
};
std::vector<GoodFixture> GoodFixtures();

// A file that must not load, and why. Without bytes the file is never
// written, so it does not exist.
struct BadFixture {
  const char* name;
  QString fileName;
  std::optional<QByteArray> bytes;
  LoadFailure failure;
};
std::vector<BadFixture> BadFixtures();

// Writes the bytes, if any, to fileName (which may name sub-folders) inside
// dir, and returns the file's path.
QString WriteFixture(const QTemporaryDir& dir, const QString& fileName,
                     const std::optional<QByteArray>& bytes);

}  // namespace pellamy::testing
