/*
 * Starts the game and runs its event loop until it returns. AnswerBeforeQt and
 * RefuseLeftOverArguments may end the program early with their own status. Picture loads, handed
 * to a separate decoder program, are set up before the application. The application is then
 * configured and its built-in pictures checked. Finally the random source, dialogs, URL opener and
 * loads are passed together to the main window.
 */
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "picture_loading/decoder_process_loader.h"
#include "picture_loading/decoder_program.h"
#include "picture_loading/picture_load_threads.h"
#include "pictures/builtin_pictures.h"
#include "platform/chinese_ui.h"
#include "platform/clock_random.h"
#include "platform/command_line.h"
#include "platform/desktop_url_opener.h"
#include "platform/fixed_windows_on_wayland.h"
#include "platform/qt_application.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_message_box.h"
#include "platform/session_bus.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = pellamy::AnswerBeforeQt(argc, argv)) return *status;
  // Made before the application, so gone after it: by then the windows
  // have stopped their loads, and a load that cannot stop is left behind.
  pellamy::PictureLoadThreads pictureLoads(
      pellamy::DecoderProcessLoader::ForProgram(pellamy::DecoderProgram()));
  const std::unique_ptr<QApplication> app = pellamy::MakeApplication(argc, argv);
  if (const std::optional<int> status = pellamy::RefuseLeftOverArguments(app->arguments())) {
    return *status;
  }
  pellamy::PreventSessionBusAutolaunch();
  app->setDesktopFileName(QStringLiteral("org.example.pellamy"));
  pellamy::InstallChineseUi(*app);
  pellamy::LetFixedWindowsBeMaximisedOnWayland(*app);
  // Missing built-in pictures end the program with status 1 before any window appears.
  if (const QStringList missing = pellamy::MakeBuiltInPictures().MissingKeys();
      !missing.isEmpty()) {
    std::fprintf(stderr, "pellamy: this build lacks its built-in pictures (%s)\n",
                 qPrintable(missing.join(", ")));
    return 1;
  }

  // Declared before the window, so destroyed after it.
  pellamy::ClockSeededRandom random;
  pellamy::QtMessageBox messages;
  pellamy::QtFileChooser files;
  pellamy::DesktopUrlOpener urls;
  pellamy::MainWindow window({random, messages, files, urls, pictureLoads});
  // Puts the window's centre on the centre of its screen's available area.
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return app->exec();
}
