#include <QApplication>
#include <QScreen>

#include "platform/chinese_ui.h"
#include "platform/clock_random.h"
#include "platform/decoding_picture_loader.h"
#include "platform/desktop_url_opener.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_message_box.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  // Made before the application: a picture still loading on a worker
  // thread when the game quits goes on through it, and the application
  // waits for its worker threads as it closes.
  pellamy::DecodingPictureLoader pictures;
  QApplication app(argc, argv);
  app.setDesktopFileName(QStringLiteral("org.example.pellamy"));
  pellamy::InstallChineseUi(app);

  pellamy::ClockSeededRandom random;
  pellamy::QtMessageBox messages;
  pellamy::QtFileChooser files;
  pellamy::DesktopUrlOpener urls;
  pellamy::Kelvo window({random, messages, files, urls, pictures});
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
