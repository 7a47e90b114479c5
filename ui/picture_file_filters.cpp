/*
 * Each filter pairs a caption with the extensions it accepts, written without dots.
 */
#include "ui/picture_file_filters.h"

namespace pellamy {

std::vector<FileFilter> PictureFileFilters() {
  return {
      {QStringLiteral("JPEG文件(*.jpg)"), {"jpg", "jpeg", "jpe", "jfif"}},
      {QStringLiteral("BMP文件(*.bmp)"), {"bmp", "dib"}},
  };
}

}  // namespace pellamy
