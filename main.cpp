#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "pictures/builtin_pictures.h"
#include "platform/chinese_ui.h"
#include "platform/clock_random.h"
#include "platform/command_line.h"
#include "platform/decoding_picture_loader.h"
#include "platform/desktop_url_opener.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_message_box.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = pellamy::HandleCommandLine(argc, argv)) return *status;
  // Made before the application: a picture still loading on a worker
  // thread when the game quits goes on through it, and the application
  // waits for its worker threads as it closes.
  pellamy::DecodingPictureLoader pictures;
  QApplication app(argc, argv);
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
  pellamy::MainWindow window({random, messages, files, urls, pictures});
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
