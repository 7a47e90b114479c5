#pragma once

#include <QImage>

namespace artwork {

// The dialogs' icon: a framed sunny picture with one piece slid out, as a
// 32 x 32 image in 16 colours whose first palette entry is transparent.
QImage RenderDialogIcon();

}  // namespace artwork
