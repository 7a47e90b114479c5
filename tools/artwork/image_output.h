#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace artwork {

// Writers that fail loudly (std::runtime_error) and stamp every image with
// the same resolution, so the files do not depend on the machine's screen.
void saveJpeg(QImage image, const QString& path);
void savePng(QImage image, const QString& path);
void saveBytes(const QByteArray& bytes, const QString& path);

}  // namespace artwork
