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
#include "tests/support/click.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/fixture_file.h"
#include "tests/support/opened_game.h"
#include "tests/support/picked_files.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/while_modal.h"
#include "ui/image_view.h"
#include "ui/load_failure_text.h"
#include "ui/main_window.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

constexpr QSize kPreviewSize(81, 117);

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

// The built-in picture the game starts with.
constexpr int kStartUpPicture = 2;
// The player's photo, where a built-in picture is numbered.
constexpr int kPhoto = -1;

// Openings of the dialog, one after another, and what they must leave: by
// default, the start-up picture as it was.
struct Openings {
  const char* name = "";
  // The openings, separated by "|", each as the words Game::Play takes.
  QString played;
  PictureCode code = PictureCode::BuiltIn(kStartUpPicture);  // of the store's picture
  int lastBuiltIn = kStartUpPicture;                         // the built-in picture last chosen
  int current = kStartUpPicture;                             // built-in picture 0-3, or kPhoto
  bool photoRemembered = false;
  bool leftOpen = false;  // the dialog, after the last opening
  // The next opening's check box, and the option it selects.
  bool reopensChecked = false;
  int reopensOn = kStartUpPicture;
};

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
    SettingsDialog dialog(game.window.Pictures(), game.fakes.AsServices(), &game.window);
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
    const PictureStore& store = game.window.Pictures();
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
    QVERIFY(game.window.Pictures().LastLoadedPicture().isNull());
    QVERIFY(game.fakes.messages.shown.empty());
  }

  // After the last opening the store must hold the expected choice, the
  // board must be as it was, a fresh opening must show the choice, and New
  // game must deal it.
  void handlersFollowThePlayer_data() {
    QTest::addColumn<Openings>("openings");
    const Openings kRows[] = {
        {.name = "after start-up, Cancel", .played = "setCancel"},
        {.name = "option 0 and OK",
         .played = "Optpict0 setOK",
         .code = PictureCode::BuiltIn(0),
         .lastBuiltIn = 0,
         .current = 0,
         .reopensOn = 0},
        {.name = "option 3 and Cancel", .played = "Optpict3 setCancel"},
        {.name = "option 1 and the close box", .played = "Optpict1 close"},
        {.name = "load and OK",
         .played = "Checkload cmnLP setOK",
         .code = PictureCode::Loaded(),
         .current = kPhoto,
         .photoRemembered = true,
         .reopensChecked = true},
        {.name = "load and Cancel", .played = "Checkload cmnLP setCancel", .photoRemembered = true},
        {.name = "load and the close box",
         .played = "Checkload cmnLP close",
         .photoRemembered = true},
        {.name = "checked with nothing loaded, OK stays open",
         .played = "Checkload setOK",
         .leftOpen = true},
        {.name = "file dialog cancelled, OK stays open",
         .played = "Checkload cmnLP-cancelled setOK",
         .leftOpen = true},
        {.name = "option 1, checked and unchecked, OK",
         .played = "Optpict1 Checkload Checkload setOK",
         .code = PictureCode::BuiltIn(1),
         .lastBuiltIn = 1,
         .current = 1,
         .reopensOn = 1},
        {.name = "loaded, then back to the last built-in",
         .played = "Optpict0 setOK | Checkload cmnLP setOK | Checkload setOK",
         .code = PictureCode::BuiltIn(0),
         .lastBuiltIn = 0,
         .current = 0,
         .photoRemembered = true,
         .reopensOn = 0},
        {.name = "loaded, then another built-in",
         .played = "Checkload cmnLP setOK | Checkload Optpict3 setOK",
         .code = PictureCode::BuiltIn(3),
         .lastBuiltIn = 3,
         .current = 3,
         .photoRemembered = true,
         .reopensOn = 3},
        {.name = "a cancelled load is there next time",
         .played = "Checkload cmnLP setCancel | Checkload setOK",
         .code = PictureCode::Loaded(),
         .current = kPhoto,
         .photoRemembered = true,
         .reopensChecked = true},
    };
    for (const Openings& row : kRows) QTest::newRow(row.name) << row;
  }
  void handlersFollowThePlayer() {
    QFETCH(Openings, openings);
    Game game;
    const PictureStore& store = game.window.Pictures();
    const std::vector<qint64> board = BoardPictures(game.window);

    std::optional<bool> lastLeftOpen;
    for (const QString& opening : openings.played.split('|')) lastLeftOpen = game.Play(opening);
    QCOMPARE(lastLeftOpen, std::optional(openings.leftOpen));

    QCOMPARE(store.Code(), openings.code);
    QCOMPARE(store.LastBuiltInChoice(), openings.lastBuiltIn);
    QCOMPARE(!store.LastLoadedPicture().isNull(), openings.photoRemembered);
    if (openings.photoRemembered) {
      QVERIFY(LooksLike(store.LastLoadedPicture(), game.photoPicture));
    }
    const QImage expected = openings.current == kPhoto ? store.LastLoadedPicture()
                                                       : store.BuiltIns().Picture(openings.current);
    QCOMPARE(store.CurrentPicture().cacheKey(), expected.cacheKey());
    QVERIFY(BoardPictures(game.window) == board);
    QVERIFY(game.fakes.messages.shown.empty());

    QVERIFY(game.Open([&](SettingsDialog& dialog) {
      VerifyShows(dialog, store, openings.reopensChecked, openings.reopensOn);
    }));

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
    QCOMPARE(game.window.Pictures().LastLoadedPicture().size(),
             QSize(243, 351) * qApp->devicePixelRatio());
  }

  // Each bad file is explained, by name, in a box and to a screen reader at
  // 载入…, and changes nothing: the photo loaded before it stays in the
  // preview and the store, and the dialog stays open for another try.
  void aFileThatDoesNotLoadIsExplained_data() {
    QTest::addColumn<PickedFile>("file");
    for (const PickedFile& file : BadFiles()) QTest::newRow(file.name) << file;
  }
  void aFileThatDoesNotLoadIsExplained() {
    QFETCH(PickedFile, file);
    Game game;
    const PictureStore& store = game.window.Pictures();
    const QString path = game.folder.filePath(file.fileName);
    QVERIFY(MakeAt(file.contents, path));
    game.fakes.files.answers = {game.photo, path};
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
      QCOMPARE(box.text, LoadFailureText(*file.refusal, file.fileName));
      QCOMPARE(Find(dialog, "cmnLP")->accessibleDescription(), box.text);
      QCOMPARE(Preview(dialog).cacheKey(), preview.cacheKey());
      QCOMPARE(store.LastLoadedPicture().cacheKey(), remembered.cacheKey());
      QCOMPARE(store.Code(), PictureCode::BuiltIn(kStartUpPicture));
    });
    QCOMPARE(leftOpen, std::optional(true));
  }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
