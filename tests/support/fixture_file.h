#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace pellamy::test_support {

// Writes the bytes to the path, making the folders on the way; false if it
// could not.
bool WriteFile(const QString& path, const QByteArray& bytes);

// Writes the bytes to fileName (which may name sub-folders) inside dir, and
// returns the file's path. A file that cannot be written ends the test run.
QString WriteFixture(const QTemporaryDir& dir, const QString& fileName, const QByteArray& bytes);

}  // namespace pellamy::test_support
