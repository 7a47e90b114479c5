#include <QApplication>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "picture_reader/decoding_picture_loader.h"
#include "picture_reader/picture_load_thread.h"
#include "pictures/builtin_pictures.h"
#include "platform/chinese_ui.h"
#include "platform/clock_random.h"
#include "platform/command_line.h"
#include "platform/desktop_url_opener.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_message_box.h"
#include "platform/session_bus.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = pellamy::HandleCommandLine(argc, argv)) return *status;
  pellamy::DecodingPictureLoader pictures;
  pellamy::PictureLoadThread pictureLoads(pictures);
  QApplication app(argc, argv);
  pellamy::StartNoSessionBusOfOurOwn();
  app.setDesktopFileName(QStringLiteral("org.example.pellamy"));
  pellamy::InstallChineseUi(app);
  if (const QStringList missing = pellamy::MakeBuiltInPictures().MissingKeys();
      !missing.isEmpty()) {
    std::fprintf(stderr, "pellamy: this build lacks its built-in pictures (%s)\n",
                 qPrintable(missing.join(", ")));
    return 1;
  }

  pellamy::ClockSeededRandom random;
  pellamy::QtMessageBox messages;
  pellamy::QtFileChooser files;
  pellamy::DesktopUrlOpener urls;
  pellamy::MainWindow window({random, messages, files, urls, pictureLoads});
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  const int status = app.exec();
  // A load is stopped as its dialog closes, and ends within milliseconds,
  // unless it is stuck reading a slow disk: then the game ends without it.
  if (!pictureLoads.Idle(std::chrono::milliseconds(250))) std::quick_exit(status);
  return status;
}
