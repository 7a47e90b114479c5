#include "ui/background_picture_load.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "tests/support/fake_services.h"
#include "tests/support/find_button.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/test_random.h"
#include "tests/support/while_modal.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

using namespace pellamy;
using namespace pellamy::testing;

namespace {

// Loads nothing until the test lets it, then answers with a picture.
class SlowPictureLoader final : public PictureLoader {
 public:
  PictureLoad Load(const QString&, QSize) override {
    started.release();
    const bool let = released.tryAcquire(1, 30'000);
    finished.release();
    return let ? PictureLoad{picture, std::nullopt} : PictureLoad{{}, LoadFailure::kCannotOpen};
  }

  const QImage picture = BlocksPicture(QSize(120, 180), 2, 2);
  QSemaphore started;
  QSemaphore released;
  QSemaphore finished;
};

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

QWidget* Find(const QWidget& parent, const char* name) {
  auto* control = parent.findChild<QWidget*>(name);
  if (!control) qFatal("no control named %s", name);
  return control;
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

bool ShowsBusyPointer() {
  return QApplication::overrideCursor() &&
         QApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

// The game with a slow loader, and a file for the open-file dialog to
// answer with.
struct Game {
  Game() : fakes(random) {
    fakes.pictures = &loader;
    fakes.files.answers = {WriteFixture(folder, "慢.jpg", QByteArray("whatever"))};
    window = std::make_unique<MainWindow>(fakes.services());
    window->show();
  }
  ~Game() {
    loader.released.release();
    QThreadPool::globalInstance()->waitForDone();
  }

  // Clicks 设置…, then 使用载入图片 and 载入… in the dialog; during the
  // load, runs whileLoading once the loader has started.
  void Load(const std::function<void(SettingsDialog&)>& whileLoading,
            const std::function<void(SettingsDialog&)>& after) {
    const WhileModal<SettingsDialog> whileOpen([&](SettingsDialog& dialog) {
      Click(Find(dialog, "Checkload"));
      QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(loader.started.tryAcquire(1, 10'000));
        whileLoading(dialog);
      });
      Click(Find(dialog, "cmnLP"));
      after(dialog);
    });
    Click(FindButton(*window, "设置(&T)…"));
  }

  SeededRandom random{3};
  FakeServices fakes;
  SlowPictureLoader loader;
  QTemporaryDir folder;
  std::unique_ptr<MainWindow> window;
};

}  // namespace

class BackgroundPictureLoadTest : public QObject {
  Q_OBJECT

 private slots:
  // While the picture loads the dialog repaints, shows the busy pointer,
  // and lets only 取消 and the close box through; either closes it at
  // once, with the load still running, and its late result is dropped.
  void closingTheDialogDropsASlowLoad_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("取消") << false;
    QTest::newRow("close box") << true;
  }
  void closingTheDialogDropsASlowLoad() {
    QFETCH(bool, closeBox);
    Game game;
    bool closedWhileLoading = false;
    game.Load(
        [&](SettingsDialog& dialog) {
          PaintCounter counter;
          dialog.installEventFilter(&counter);
          dialog.update();
          QTRY_VERIFY(counter.paints > 0);
          dialog.removeEventFilter(&counter);
          for (const char* name : {"setOK", "Checkload", "cmnLP", "Frame1"}) {
            QVERIFY2(!Find(dialog, name)->isEnabled(), name);
          }
          QVERIFY(Find(dialog, "setCancel")->isEnabled());
          QTRY_VERIFY(ShowsBusyPointer());
          if (closeBox) {
            dialog.close();
          } else {
            Click(Find(dialog, "setCancel"));
          }
        },
        [&](SettingsDialog& dialog) {
          closedWhileLoading = !dialog.isVisible() && game.loader.finished.available() == 0;
        });
    QVERIFY(closedWhileLoading);
    QVERIFY(!QApplication::overrideCursor());

    game.loader.released.release();
    QVERIFY(game.loader.finished.tryAcquire(1, 10'000));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(game.window->store().LastLoadedPicture().isNull());
    QVERIFY(game.fakes.messages.shown.empty());
  }

  // A load that finishes is shown and remembered, and the controls that
  // were enabled before are enabled again (the built-in pictures stay
  // off, as the loaded-picture source is on).
  void aFinishedLoadIsShownAndTheControlsComeBack() {
    Game game;
    game.Load([&](SettingsDialog&) { game.loader.released.release(); },
              [&](SettingsDialog& dialog) {
                QVERIFY(dialog.isVisible());
                QVERIFY(LooksLike(game.window->store().LastLoadedPicture(), game.loader.picture));
                QVERIFY(!Find(dialog, "DispImage")->accessibleDescription().isEmpty());
                for (const char* name : {"setOK", "Checkload", "cmnLP", "setCancel"}) {
                  QVERIFY2(Find(dialog, name)->isEnabled(), name);
                }
                QVERIFY(!Find(dialog, "Frame1")->isEnabled());
                QVERIFY(!QApplication::overrideCursor());
              });
    QVERIFY(game.fakes.messages.shown.empty());
  }
};

QTEST_MAIN(BackgroundPictureLoadTest)
#include "background_picture_load_test.moc"
