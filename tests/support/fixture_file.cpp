/*
 * Writes fixture files to disk; WriteFixture builds on WriteFile and ends the run when it fails.
 */
#include "tests/support/fixture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace pellamy::test_support {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Short-circuits: folders first, then opening, which empties any existing file, then one write
  // that must take every byte.
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size();
}

QString WriteFixture(const QTemporaryDir& dir, const QString& fileName, const QByteArray& bytes) {
  const QString path = dir.filePath(fileName);
  if (!WriteFile(path, bytes)) qFatal("cannot write %s", qPrintable(path));
  return path;
}

}  // namespace pellamy::test_support
