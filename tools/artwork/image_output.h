#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// Writers that fail loudly (std::runtime_error) and stamp every image with
// the same resolution, so the files do not depend on the machine's screen.
void SaveJpeg(QImage image, const QString& path);
void SavePng(QImage image, const QString& path);

}  // namespace artwork
