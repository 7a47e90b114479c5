#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace artwork {

// Writers that fail loudly (std::runtime_error) and stamp every image with
// the same resolution, so the files do not depend on the machine's screen.
void SaveJpeg(QImage image, const QString& path);
void SavePng(QImage image, const QString& path);
void SaveBytes(const QByteArray& bytes, const QString& path);

}  // namespace artwork
