#pragma once

#include "board/uniform_source.h"
#include "picture_loading/picture_load_threads.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"

namespace pellamy {

// What the windows need from outside: the desktop's seams (randomness,
// message boxes, the open-file dialog, the shell) and the threads that
// load the player's pictures. main() passes the real ones, tests their own
// (threads around a loader of their own, say).
struct Services {
  UniformSource& random;
  MessageBox& messages;
  FileChooser& files;
  UrlOpener& urls;
  PictureLoadThreads& pictureLoads;
};

}  // namespace pellamy
