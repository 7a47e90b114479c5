#pragma once

#include "board/uniform_source.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"

namespace pellamy {

// What the windows need from the desktop: randomness, message boxes, the
// open-file dialog and the shell. main() passes the real ones, tests their
// own.
struct Services {
  UniformSource& random;
  MessageBox& messages;
  FileChooser& files;
  UrlOpener& urls;
};

}  // namespace pellamy
