#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>

#include "pictures/picture_code.h"
#include "pictures/picture_scaling.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_button.h"
#include "tests/support/opened_game.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/while_modal.h"
#include "ui/image_view.h"
#include "ui/load_failure_text.h"
#include "ui/main_window.h"

using namespace pellamy;
using namespace pellamy::testing;

namespace {

constexpr QSize kPreviewSize(81, 117);

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

template <typename Control = QWidget>
Control* Find(const QWidget& parent, const QString& name) {
  auto* control = parent.findChild<Control*>(name);
  if (!control) qFatal("no control named %s", qPrintable(name));
  return control;
}

QRadioButton* Optpict(const SettingsDialog& dialog, int index) {
  return Find<QRadioButton>(dialog, QStringLiteral("Optpict%1").arg(index));
}

const QImage& Preview(const SettingsDialog& dialog) {
  return Find<ImageView>(dialog, "DispImage")->Picture();
}

// What the preview shows for a picture: the picture stretched over one cell.
QImage Shown(const SettingsDialog& dialog, const QImage& picture) {
  return picture.isNull() ? QImage()
                          : StretchForView(picture, kPreviewSize, dialog.devicePixelRatioF());
}

// The next widget in the focus chain that Tab can reach.
QWidget* NextTabStop(QWidget* widget) {
  do {
    widget = widget->nextInFocusChain();
  } while (!(widget->focusPolicy() & Qt::TabFocus));
  return widget;
}

// The pictures on the main window: the ten cells and its preview.
std::vector<qint64> BoardPictures(const MainWindow& window) {
  std::vector<qint64> keys;
  for (int cell = 0; cell < kCellCount; ++cell) {
    keys.push_back(window.CellView(cell)->Picture().cacheKey());
  }
  keys.push_back(window.Preview()->Picture().cacheKey());
  return keys;
}

// The game window, shown, and a photo of the player's to load.
struct Game : OpenedGame {
  Game() : OpenedGame(5) {
    photo = WriteFixture(folder, "假期 - 照片.jpg", Encoded(photoPicture, "jpeg"));
    window.show();
  }

  // Clicks 设置… and runs the steps in the dialog it opens, while it is up.
  // Steps that leave the dialog open are followed by its close box. Says
  // whether they left it open, or nothing when no dialog opened.
  std::optional<bool> Open(const std::function<void(SettingsDialog&)>& steps) {
    const WhileModal<SettingsDialog> whileOpen(steps);
    Click(FindButton(window, "设置(&T)…"));
    return whileOpen.LeftOpen();
  }

  // Plays one opening: the words name the controls the player clicks, and
  // "close" is the close box. 载入… (cmnLP) loads the photo, unless it is
  // "cmnLP-cancelled": the player cancels the file dialog.
  std::optional<bool> Play(const QString& words) {
    return Open([&](SettingsDialog& dialog) {
      for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
        if (word == "close") {
          dialog.close();
          continue;
        }
        if (word.startsWith("cmnLP")) fakes.files.answers.push_back(word == "cmnLP" ? photo : "");
        Click(Find(dialog, word.section('-', 0, 0)));
      }
    });
  }

  const QImage photoPicture = BlocksPicture(QSize(120, 180), 2, 2);
  QTemporaryDir folder;
  QString photo;
};

// The source, the selected option and the preview, as the controls show them.
void VerifyShows(const SettingsDialog& dialog, const PictureStore& store, bool checked,
                 int option) {
  QCOMPARE(Find<QCheckBox>(dialog, "Checkload")->isChecked(), checked);
  QCOMPARE(Find(dialog, "Frame1")->isEnabled(), !checked);
  QCOMPARE(Find(dialog, "cmnLP")->isEnabled(), checked);
  for (int index = 0; index < kBuiltInCount; ++index) {
    QCOMPARE(Optpict(dialog, index)->isChecked(), index == option);
  }
  const QImage expected = checked ? store.LastLoadedPicture() : store.BuiltIns().Picture(option);
  QCOMPARE(Preview(dialog), Shown(dialog, expected));
}

}  // namespace

class SettingsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAsAFixedDialogCentredOnTheGame() {
    Game game;
    const auto leftOpen = game.Open([&](SettingsDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("设置游戏"));
      QCOMPARE(dialog.size(), QSize(294, 245));
      QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
      QVERIFY(
          !(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
      QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
      QVERIFY(!dialog.windowIcon().isNull());
      QVERIFY(dialog.isModal());
      QCOMPARE(dialog.parentWidget(), &game.window);
      const QPoint offCentre =
          dialog.frameGeometry().center() - game.window.frameGeometry().center();
      QVERIFY(offCentre.manhattanLength() <= 8);
      QVERIFY(Find<ImageView>(dialog, "DispImage")->Bordered());
    });
    QCOMPARE(leftOpen, std::optional(true));
  }

  void controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Frame1") << "Frame1"
                            << "选择图片" << QRect(12, 12, 153, 189);
    QTest::newRow("Optpict(0)") << "Optpict0"
                                << "OrlantheA" << QRect(24, 32, 105, 17);
    QTest::newRow("Optpict(1)") << "Optpict1"
                                << "OrlantheB" << QRect(24, 68, 105, 17);
    QTest::newRow("Optpict(2)") << "Optpict2"
                                << "VeskamornA" << QRect(24, 100, 105, 17);
    QTest::newRow("Optpict(3)") << "Optpict3"
                                << "VeskamornB" << QRect(24, 132, 105, 17);
    QTest::newRow("DispImage") << "DispImage" << QString() << QRect(192, 20, 81, 117);
    QTest::newRow("Checkload") << "Checkload"
                               << "使用载入图片" << QRect(192, 152, 97, 17);
    QTest::newRow("cmnLP") << "cmnLP"
                           << "载入…" << QRect(236, 176, 49, 21);
    QTest::newRow("setOK") << "setOK"
                           << "确定" << QRect(140, 212, 65, 21);
    QTest::newRow("setCancel") << "setCancel"
                               << "取消" << QRect(220, 212, 65, 21);
  }
  void controlsSitAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    Game game;
    SettingsDialog dialog(game.window.store(), game.fakes.services(), &game.window);
    const QWidget* control = Find(dialog, name);
    QCOMPARE(control->geometry(), place);
    const char* captionProperty = control->inherits("QGroupBox") ? "title" : "text";
    QCOMPARE(control->property(captionProperty).toString(), caption);
  }

  // Tab goes OK, Cancel, the options, 载入…, the check box; the focus starts
  // on OK. No button is a default one: Esc closes nothing, and Enter only
  // presses the button that has the focus.
  void keyboard() {
    Game game;
    const auto leftOpen = game.Open([&](SettingsDialog& dialog) {
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      QCOMPARE(QApplication::focusWidget(), Find(dialog, "setOK"));
      const QStringList chain = {"setOK",    "setCancel", "Optpict0", "Optpict1",
                                 "Optpict2", "Optpict3",  "cmnLP",    "Checkload"};
      for (int i = 1; i < chain.size(); ++i) {
        QCOMPARE(NextTabStop(Find(dialog, chain[i - 1])), Find(dialog, chain[i]));
      }
      for (auto* button : dialog.findChildren<QPushButton*>()) {
        QVERIFY(!button->isDefault() && !button->autoDefault());
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(dialog.isVisible());
      Find(dialog, "Checkload")->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QVERIFY(dialog.isVisible());
      Find(dialog, "setCancel")->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(leftOpen, std::optional(false));
  }

  // While the loaded-picture source is on, the options do not respond, and
  // turning it off shows the selected built-in picture again.
  void theCheckBoxSwitchesSources() {
    Game game;
    const PictureStore& store = game.window.store();
    const auto leftOpen = game.Open([&](SettingsDialog& dialog) {
      Click(Optpict(dialog, 0));
      QCOMPARE(Preview(dialog), Shown(dialog, store.BuiltIns().Picture(0)));
      Click(Find(dialog, "Checkload"));
      VerifyShows(dialog, store, true, 0);
      Click(Optpict(dialog, 3));
      VerifyShows(dialog, store, true, 0);
      Click(Find(dialog, "Checkload"));
      VerifyShows(dialog, store, false, 0);
    });
    QCOMPARE(leftOpen, std::optional(true));
  }

  void theFileDialogAsksForPictures() {
    Game game;
    const auto leftOpen = game.Open([&](SettingsDialog& dialog) {
      Click(Find(dialog, "Checkload"));
      Click(Find(dialog, "cmnLP"));
      QCOMPARE(game.fakes.files.asked.size(), std::size_t{1});
      const ScriptedFileChooser::Asked& asked = game.fakes.files.asked[0];
      QCOMPARE(asked.owner, &dialog);
      QCOMPARE(asked.title, QString("请选择游戏图片"));
      QCOMPARE(asked.filters.size(), std::size_t{2});
      QCOMPARE(asked.filters[0].label, QString("JPEG文件(*.jpg)"));
      QCOMPARE(asked.filters[1].label, QString("BMP文件(*.bmp)"));
      QVERIFY(asked.filters[0].extensions.contains("jpg") &&
              asked.filters[0].extensions.contains("jpeg"));
      QVERIFY(asked.filters[1].extensions.contains("bmp"));
      QVERIFY(Preview(dialog).isNull());
    });
    QCOMPARE(leftOpen, std::optional(true));
    QVERIFY(game.window.store().LastLoadedPicture().isNull());
    QVERIFY(game.fakes.messages.shown.empty());
  }

  // Openings are separated by "|"; after the last one the store must hold
  // the expected choice, the board must be as it was, a fresh opening must
  // show the choice, and New game must deal it.
  void handlersFollowThePlayer_data() {
    QTest::addColumn<QString>("openings");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lastBuiltIn");
    QTest::addColumn<int>("current");  // built-in picture 0-3, or -1: the photo
    QTest::addColumn<bool>("photoRemembered");
    QTest::addColumn<bool>("leftOpen");
    QTest::addColumn<bool>("reopensChecked");
    QTest::addColumn<int>("reopensOn");
    QTest::newRow("after start-up, Cancel")
        << "setCancel" << 2 << 2 << 2 << false << false << false << 2;
    QTest::newRow("option 0 and OK")
        << "Optpict0 setOK" << 0 << 0 << 0 << false << false << false << 0;
    QTest::newRow("option 3 and Cancel")
        << "Optpict3 setCancel" << 2 << 2 << 2 << false << false << false << 2;
    QTest::newRow("option 1 and the close box")
        << "Optpict1 close" << 2 << 2 << 2 << false << false << false << 2;
    QTest::newRow("load and OK") << "Checkload cmnLP setOK" << 4 << 2 << -1 << true << false << true
                                 << 2;
    QTest::newRow("load and Cancel")
        << "Checkload cmnLP setCancel" << 2 << 2 << 2 << true << false << false << 2;
    QTest::newRow("load and the close box")
        << "Checkload cmnLP close" << 2 << 2 << 2 << true << false << false << 2;
    QTest::newRow("checked with nothing loaded, OK stays open")
        << "Checkload setOK" << 2 << 2 << 2 << false << true << false << 2;
    QTest::newRow("file dialog cancelled, OK stays open")
        << "Checkload cmnLP-cancelled setOK" << 2 << 2 << 2 << false << true << false << 2;
    QTest::newRow("option 1, checked and unchecked, OK")
        << "Optpict1 Checkload Checkload setOK" << 1 << 1 << 1 << false << false << false << 1;
    QTest::newRow("loaded, then back to the last built-in")
        << "Optpict0 setOK | Checkload cmnLP setOK | Checkload setOK" << 0 << 0 << 0 << true
        << false << false << 0;
    QTest::newRow("loaded, then another built-in")
        << "Checkload cmnLP setOK | Checkload Optpict3 setOK" << 3 << 3 << 3 << true << false
        << false << 3;
    QTest::newRow("a cancelled load is there next time")
        << "Checkload cmnLP setCancel | Checkload setOK" << 4 << 2 << -1 << true << false << true
        << 2;
  }
  void handlersFollowThePlayer() {
    QFETCH(QString, openings);
    QFETCH(int, code);
    QFETCH(int, lastBuiltIn);
    QFETCH(int, current);
    QFETCH(bool, photoRemembered);
    QFETCH(bool, leftOpen);
    QFETCH(bool, reopensChecked);
    QFETCH(int, reopensOn);
    Game game;
    const PictureStore& store = game.window.store();
    const std::vector<qint64> board = BoardPictures(game.window);

    std::optional<bool> lastLeftOpen;
    for (const QString& opening : openings.split('|')) lastLeftOpen = game.Play(opening);
    QCOMPARE(lastLeftOpen, std::optional(leftOpen));

    QCOMPARE(store.Code().Number(), code);
    QCOMPARE(store.LastBuiltInChoice(), lastBuiltIn);
    QCOMPARE(!store.LastLoadedPicture().isNull(), photoRemembered);
    if (photoRemembered) QVERIFY(LooksLike(store.LastLoadedPicture(), game.photoPicture));
    const QImage expected =
        current < 0 ? store.LastLoadedPicture() : store.BuiltIns().Picture(current);
    QCOMPARE(store.CurrentPicture().cacheKey(), expected.cacheKey());
    QVERIFY(BoardPictures(game.window) == board);
    QVERIFY(game.fakes.messages.shown.empty());

    QVERIFY(game.Open(
        [&](SettingsDialog& dialog) { VerifyShows(dialog, store, reopensChecked, reopensOn); }));

    Click(FindButton(game.window, "新游戏(&S)"));
    QCOMPARE(game.window.Preview()->Picture(),
             StretchForView(expected, QSize(61, 85), game.window.devicePixelRatioF()));
  }

  // A big photo is decoded reduced to what the board shows on the densest
  // screen, and no further: 972 x 1404 is four times the board's 243 x 351.
  void aBigPhotoLoadsAtTheSizeTheDensestScreenShows() {
    Game game;
    game.photo = WriteFixture(game.folder, "大照片.jpg",
                              Encoded(BlocksPicture(QSize(972, 1404), 3, 3), "jpeg"));
    game.Play("Checkload cmnLP setOK");
    QCOMPARE(game.window.store().LastLoadedPicture().size(),
             QSize(243, 351) * qApp->devicePixelRatio());
  }

  // Each bad file is explained, by name, and changes nothing: the photo
  // loaded before it stays in the preview and the store, and the dialog
  // stays open for another try.
  void aFileThatDoesNotLoadIsExplained_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<std::optional<QByteArray>>("bytes");
    QTest::addColumn<LoadFailure>("failure");
    for (const BadFixture& fixture : BadFixtures()) {
      QTest::newRow(fixture.name) << fixture.fileName << fixture.bytes << fixture.failure;
    }
  }
  void aFileThatDoesNotLoadIsExplained() {
    QFETCH(QString, fileName);
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(LoadFailure, failure);
    Game game;
    const PictureStore& store = game.window.store();
    game.fakes.files.answers = {game.photo, WriteFixture(game.folder, fileName, bytes)};
    const auto leftOpen = game.Open([&](SettingsDialog& dialog) {
      Click(Find(dialog, "Checkload"));
      Click(Find(dialog, "cmnLP"));
      const QImage preview = Preview(dialog);
      const QImage remembered = store.LastLoadedPicture();
      Click(Find(dialog, "cmnLP"));
      QCOMPARE(game.fakes.messages.shown.size(), std::size_t{1});
      const RecordingMessageBox::Shown& box = game.fakes.messages.shown[0];
      QCOMPARE(box.owner, &dialog);
      QCOMPARE(box.title, LoadFailureTitle());
      QCOMPARE(box.text, LoadFailureText(failure, fileName));
      QCOMPARE(Preview(dialog).cacheKey(), preview.cacheKey());
      QCOMPARE(store.LastLoadedPicture().cacheKey(), remembered.cacheKey());
      QCOMPARE(store.Code().Number(), 2);
    });
    QCOMPARE(leftOpen, std::optional(true));
  }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
