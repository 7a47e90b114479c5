#include "ui/background_picture_load.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

#include "tests/support/click.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/fixture_file.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/test_random.h"
#include "tests/support/while_modal.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

// Loads nothing until the test lets it, halfway through meanwhile, then
// answers with a picture. It stops when asked, unless it is deaf to stops,
// as a read stuck on a slow disk is.
class SlowPictureLoader final : public PictureLoader {
 public:
  PictureLoad Load(const QString&, QSize, LoadControl& control) override {
    started.release();
    control.StartPart(1);
    control.Report(0.5);
    QDeadlineTimer deadline(30'000);
    while (!released.tryAcquire(1, 5) && !deadline.hasExpired()) {
      if (control.StopRequested() && hearsStops) {
        stopped.release();
        return PictureLoad::Refused(LoadFailure::kStopped);
      }
    }
    finished.release();
    return {picture, std::nullopt};
  }

  const QImage picture = BlocksPicture(QSize(120, 180), 2, 2);
  std::atomic<bool> hearsStops = true;
  QSemaphore started;
  QSemaphore released;
  QSemaphore stopped;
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

bool ShowsBusyPointer() {
  return QApplication::overrideCursor() &&
         QApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

bool Repaints(QWidget& widget) {
  PaintCounter counter;
  widget.installEventFilter(&counter);
  widget.update();
  const bool painted = QTest::qWaitFor([&] { return counter.paints > 0; });
  widget.removeEventFilter(&counter);
  return painted;
}

// The game with a slow loader, and a file for each open-file dialog to
// answer with.
struct Game {
  Game() : fakes(random, slowLoader) {
    const QString file = WriteFixture(folder, "慢.jpg", QByteArray("whatever"));
    fakes.files.answers = {file, file};
    window = std::make_unique<MainWindow>(fakes.AsServices());
    window->show();
  }
  ~Game() { loader.released.release(2); }

  // Clicks 设置…, then 使用载入图片 and 载入… in the dialog; once the
  // loader has been asked to load, runs whileLoading.
  void Load(
      const std::function<void(SettingsDialog&)>& whileLoading,
      const std::function<void(SettingsDialog&)>& after = [](SettingsDialog&) {}) {
    const WhileModal<SettingsDialog> whileOpen([&](SettingsDialog& dialog) {
      Click(Find(dialog, "Checkload"));
      QTimer::singleShot(0, &dialog, [&] { whileLoading(dialog); });
      Click(Find(dialog, "cmnLP"));
      after(dialog);
    });
    Click(FindButton(*window, "设置(&T)…"));
  }

  SeededRandom random{3};
  const std::shared_ptr<SlowPictureLoader> slowLoader = std::make_shared<SlowPictureLoader>();
  SlowPictureLoader& loader = *slowLoader;
  FakeServices fakes;
  QTemporaryDir folder;
  std::unique_ptr<MainWindow> window;
};

}  // namespace

class BackgroundPictureLoadTest : public QObject {
  Q_OBJECT

 private slots:
  // While the picture loads the dialog repaints, shows the busy pointer,
  // and lets only 取消 and the close box through; either closes it at once
  // and stops the load, whose late result is dropped.
  void closingTheDialogStopsASlowLoad_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("取消") << false;
    QTest::newRow("close box") << true;
  }
  void closingTheDialogStopsASlowLoad() {
    QFETCH(bool, closeBox);
    Game game;
    bool closedAtOnce = false;
    game.Load(
        [&](SettingsDialog& dialog) {
          QVERIFY(game.loader.started.tryAcquire(1, 10'000));
          QVERIFY(Repaints(dialog));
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
        [&](SettingsDialog& dialog) { closedAtOnce = !dialog.isVisible(); });
    QVERIFY(closedAtOnce);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(game.loader.stopped.tryAcquire(1, 10'000));
    QCoreApplication::processEvents();
    QVERIFY(game.window->Pictures().LastLoadedPicture().isNull());
    QVERIFY(game.fakes.messages.shown.empty());
  }

  // The controls are disabled, but the focus does not fall on 取消, the one
  // left enabled: a Return or a space meant for another control presses
  // nothing (and Escape, as ever, closes nothing).
  void keysDuringALoadDoNotCancelIt() {
    Game game;
    game.Load([&](SettingsDialog& dialog) {
      QVERIFY(game.loader.started.tryAcquire(1, 10'000));
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      QVERIFY(QApplication::focusWidget() != Find(dialog, "setCancel"));
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        QTest::keyClick(QApplication::focusWidget(), key);
      }
      QCoreApplication::processEvents();
      QVERIFY(dialog.isVisible());
      QCOMPARE(game.loader.stopped.available(), 0);
      game.loader.released.release();
    });
    QVERIFY(game.loader.finished.tryAcquire(1, 10'000));
    QVERIFY(!game.window->Pictures().LastLoadedPicture().isNull());
  }

  // A load that takes a while shows its progress in the preview's place;
  // once it ends, the preview is back, showing the picture.
  void aLongLoadShowsItsProgressInThePreviewsPlace() {
    Game game;
    game.Load(
        [&](SettingsDialog& dialog) {
          QVERIFY(game.loader.started.tryAcquire(1, 10'000));
          auto* bar = dialog.findChild<QProgressBar*>();
          QVERIFY(bar);
          QVERIFY(!bar->isVisible());
          QTRY_VERIFY(bar->isVisible());
          QVERIFY(!Find(dialog, "DispImage")->isVisible());
          QVERIFY(Find(dialog, "DispImage")->geometry().contains(bar->geometry()));
          QTRY_COMPARE(bar->value(), bar->maximum() / 2);
          game.loader.released.release();
        },
        [&](SettingsDialog& dialog) {
          QVERIFY(!dialog.findChild<QProgressBar*>());
          QVERIFY(Find(dialog, "DispImage")->isVisible());
        });
    QVERIFY(LooksLike(game.window->Pictures().LastLoadedPicture(), game.loader.picture));
  }

  // A load that finishes is shown and remembered, and the controls that
  // were enabled before are enabled again (the built-in pictures stay
  // off, as the loaded-picture source is on).
  void aFinishedLoadIsShownAndTheControlsComeBack() {
    Game game;
    game.Load(
        [&](SettingsDialog&) { game.loader.released.release(); },
        [&](SettingsDialog& dialog) {
          QVERIFY(dialog.isVisible());
          QVERIFY(LooksLike(game.window->Pictures().LastLoadedPicture(), game.loader.picture));
          QVERIFY(!Find(dialog, "DispImage")->accessibleDescription().isEmpty());
          for (const char* name : {"setOK", "Checkload", "cmnLP", "setCancel"}) {
            QVERIFY2(Find(dialog, name)->isEnabled(), name);
          }
          QVERIFY(!Find(dialog, "Frame1")->isEnabled());
          QVERIFY(!QApplication::overrideCursor());
        });
    QVERIFY(game.fakes.messages.shown.empty());
  }

  // The window system hands the keyboard back to the dialog as the file
  // dialog closes, while the load runs; with a screen reader watching the
  // keys, Qt can miss that and count no window active. Once the load ends,
  // the dialog is the active window again and 载入…, which was pressed,
  // has the focus, so Tab walks the dialog's controls.
  void theKeyboardComesBackToTheDialogAfterALoad() {
    Game game;
    game.Load(
        [&](SettingsDialog& dialog) {
          QVERIFY(game.loader.started.tryAcquire(1, 10'000));
          QVERIFY(QTest::qWaitForWindowActive(&dialog));
          QApplication::setActiveWindow(nullptr);
          game.loader.released.release();
        },
        [&](SettingsDialog& dialog) {
          QCOMPARE(QApplication::activeWindow(), &dialog);
          QCOMPARE(QApplication::focusWidget(), Find(dialog, "cmnLP"));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          QCOMPARE(QApplication::focusWidget(), Find(dialog, "Checkload"));
        });
    QVERIFY(LooksLike(game.window->Pictures().LastLoadedPicture(), game.loader.picture));
  }

  // A load that does not hear the stop (a read stuck on a slow disk) is
  // left behind when its dialog closes, and never holds up the next: a
  // second 载入… starts at once beside it and shows its picture, and the
  // first one's late result is never seen.
  void aSecondLoadStartsAtOnceBesideAFirstThatCannotStop() {
    Game game;
    game.loader.hearsStops = false;
    game.Load([&](SettingsDialog& dialog) {
      QVERIFY(game.loader.started.tryAcquire(1, 10'000));
      dialog.close();
    });
    game.Load([&](SettingsDialog&) {
      QVERIFY(game.loader.started.tryAcquire(1, 10'000));  // the first still stuck
      QCOMPARE(game.loader.finished.available(), 0);
      game.loader.released.release(2);  // both end
    });
    QVERIFY(game.loader.finished.tryAcquire(2, 10'000));
    QVERIFY(LooksLike(game.window->Pictures().LastLoadedPicture(), game.loader.picture));
  }
};

QTEST_MAIN(BackgroundPictureLoadTest)
#include "background_picture_load_test.moc"
