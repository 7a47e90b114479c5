#pragma once

#include "board/uniform_source.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/picture_loading.h"
#include "platform/url_opener.h"

namespace pellamy {

// What the windows need from the desktop: randomness, message boxes, the
// open-file dialog, the shell and picture loading. main() passes the real
// ones, tests their own.
struct Services {
  UniformSource& random;
  MessageBox& messages;
  FileChooser& files;
  UrlOpener& urls;
  PictureLoader& pictures;
};

}  // namespace pellamy
