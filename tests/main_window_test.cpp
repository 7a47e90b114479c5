#include "ui/main_window.h"

#include <QPushButton>
#include <QtTest>

#include "board/board_text.h"
#include "fake_services.h"
#include "find_button.h"
#include "test_random.h"
#include "ui/image_view.h"

using namespace pellamy;
using pellamy::testing::CyclingRandom;
using pellamy::testing::FakeServices;
using pellamy::testing::FindButton;
using pellamy::testing::kSolvedDeal;
using pellamy::testing::SeededRandom;

namespace {

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Each cell shows the piece the board says it holds: the same picture the
// deal cut for that piece.
void VerifyCellsShowTheBoard(const Kelvo& window, const std::array<QImage, 9>& pieces) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int piece = window.board().Piece(cell);
    const QImage& shown = window.ImageElement(cell)->Picture();
    if (piece == kEmpty) {
      QVERIFY2(shown.isNull(), qPrintable(QString("cell %1").arg(cell)));
    } else {
      QCOMPARE(shown.cacheKey(), pieces[piece].cacheKey());
    }
  }
}

// Shows the window and waits until it has the keyboard.
bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

std::array<QImage, 9> PiecesOnBoard(const Kelvo& window) {
  std::array<QImage, 9> pieces;
  for (int cell = 0; cell < kGridCells; ++cell) {
    pieces[window.board().Piece(cell)] = window.ImageElement(cell)->Picture();
  }
  return pieces;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnADealtGameOfBuiltInPictureThree() {
    SeededRandom random(7);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    QCOMPARE(window.store().PictureCode(), 2);
    QCOMPARE(window.board().Piece(0), 8);
    QVERIFY(!window.board().IsFull(kExtraCell));
    QVERIFY(!window.board().Started());
    for (int cell = 0; cell < kCellCount; ++cell) {
      QCOMPARE(window.ImageElement(cell)->Picture().isNull(), cell == kExtraCell);
      QVERIFY(window.ImageElement(cell)->Bordered());
      QCOMPARE(window.ImageElement(cell)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(window.DispImage()->Picture().size(), QSize(61, 85));
    QCOMPARE(window.size(), QSize(375, 386));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(
        !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.windowTitle(), QString("Tilvane 拼拼图"));
    QCOMPARE(window.windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
  }

  void cellsSitAtTheirPlaces_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("place");
    const int lefts[] = {176, 96, 16};
    const int tops[] = {252, 136, 20};
    for (int cell = 0; cell < 9; ++cell) {
      QTest::addRow("cell %d", cell) << cell << QRect(lefts[cell % 3], tops[cell / 3], 81, 117);
    }
    QTest::addRow("cell 9") << 9 << QRect(256, 252, 81, 117);
    QTest::addRow("preview") << -1 << QRect(292, 20, 61, 85);
  }
  void cellsSitAtTheirPlaces() {
    QFETCH(int, cell);
    QFETCH(QRect, place);
    SeededRandom random(1);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    QCOMPARE((cell < 0 ? window.DispImage() : window.ImageElement(cell))->geometry(), place);
  }

  void clickingCellsMovesPiecesWithoutRescaling() {
    SeededRandom random(3);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    const std::array<QImage, 9> pieces = PiecesOnBoard(window);

    Click(window.ImageElement(0));
    QCOMPARE(window.board().Piece(kExtraCell), 8);
    VerifyCellsShowTheBoard(window, pieces);

    QTest::mouseClick(window.ImageElement(1), Qt::RightButton);
    QVERIFY(window.board().IsFull(1));

    Click(window.ImageElement(1));
    QVERIFY(!window.board().IsFull(1));
    VerifyCellsShowTheBoard(window, pieces);
    QVERIFY(fakes.messages.shown.empty());
  }

  void winningFreezesTheBoardBeforeTheBoxShows() {
    CyclingRandom random(kSolvedDeal);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    bool anyBorderUnderTheBox = true;
    fakes.messages.onShow = [&] {
      anyBorderUnderTheBox = false;
      for (int cell = 0; cell < kCellCount; ++cell) {
        anyBorderUnderTheBox = anyBorderUnderTheBox || window.ImageElement(cell)->Bordered();
      }
    };

    Click(window.ImageElement(0));
    Click(window.ImageElement(9));
    QCOMPARE(fakes.messages.shown.size(), std::size_t{1});
    QCOMPARE(fakes.messages.shown[0].text, QString("谢谢你，英雄救美。"));
    QCOMPARE(fakes.messages.shown[0].title, QString("成功"));
    QCOMPARE(fakes.messages.shown[0].owner, &window);
    QVERIFY(!anyBorderUnderTheBox);

    const QString frozen = QString::fromStdString(FormatCells(window.board().cells()));
    for (int cell = 0; cell < kCellCount; ++cell) Click(window.ImageElement(cell));
    QCOMPARE(QString::fromStdString(FormatCells(window.board().cells())), frozen);
    QCOMPARE(fakes.messages.shown.size(), std::size_t{1});

    Click(FindButton(window, "新游戏(&S)"));
    QVERIFY(window.board().Active());
    QVERIFY(window.board().Started());
    for (int cell = 0; cell < kCellCount; ++cell) QVERIFY(window.ImageElement(cell)->Bordered());
  }

  void aLoadedPictureDealtByNewGameGivesTheFaceBack() {
    CyclingRandom random(kSolvedDeal);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    QImage photo(90, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    window.store().ConfirmLoaded(photo);

    Click(window.ImageElement(9));  // dealt at start-up: not started
    Click(FindButton(window, "新游戏(&S)"));
    QCOMPARE(window.DispImage()->Picture().pixelColor(30, 40), QColor(Qt::darkCyan));
    Click(window.ImageElement(9));
    QCOMPARE(fakes.messages.shown.size(), std::size_t{2});
    QCOMPARE(fakes.messages.shown[0].text, QString("谢谢你，英雄救美。"));
    QCOMPARE(fakes.messages.shown[1].text, QString("谢谢你，还我面目。"));
  }

  void buttonsHaveCaptionsPlacesAndTabOrder() {
    SeededRandom random(1);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    const QStringList captions = {"新游戏(&S)", "设置(&T)…", "退出(&X)", "关于(&A)…"};
    QWidget* previous = nullptr;
    for (int i = 0; i < captions.size(); ++i) {
      QPushButton* button = FindButton(window, captions[i]);
      QVERIFY2(button, qPrintable(captions[i]));
      QCOMPARE(button->geometry(), QRect(288, 116 + 32 * i, 69, 21));
      QVERIFY(!button->isDefault());
      if (previous) QCOMPARE(previous->nextInFocusChain(), button);
      previous = button;
    }
  }

  void newGameHasTheFocusAndEnterPressesIt() {
    SeededRandom random(5);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    QVERIFY(ShowActive(window));
    QCOMPARE(QApplication::focusWidget(), FindButton(window, "新游戏(&S)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window.board().Started());
  }

  void accessKeysActAsClicks() {
    SeededRandom random(5);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    QVERIFY(ShowActive(window));
    QVERIFY(!window.board().Started());
    // An access key presses its button the way a click does, animation
    // included, so the command runs a moment later.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(window.board().Started());
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!window.isVisible());
  }

  // The frame, the borders and the pieces as a player sees them.
  void grabShowsFrameAndBorders_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QColor white(0xFF, 0xFF, 0xFF), grey(0x80, 0x80, 0x80);
    QTest::newRow("top edge") << QPoint(100, 12) << white;
    QTest::newRow("top edge, outer row") << QPoint(100, 11) << white;
    QTest::newRow("right edge of rows 0-1") << QPoint(264, 100) << grey;
    QTest::newRow("top edge above cell 9") << QPoint(300, 244) << white;
    QTest::newRow("right edge beside cell 9") << QPoint(344, 300) << grey;
    QTest::newRow("bottom edge") << QPoint(100, 376) << grey;
    QTest::newRow("left edge") << QPoint(8, 200) << white;
  }
  void grabShowsFrameAndBorders() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    SeededRandom random(1);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    QCOMPARE(window.grab().toImage().pixelColor(point), colour);
  }

  void bordersGoOffWithTheWin() {
    CyclingRandom random(kSolvedDeal);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    const QPoint cornerOfCell8(16, 20), insideCell8(40, 60);
    QImage before = window.grab().toImage();
    QCOMPARE(before.pixelColor(cornerOfCell8), QColor(Qt::black));

    Click(window.ImageElement(9));
    QImage after = window.grab().toImage();
    QVERIFY(after.pixelColor(cornerOfCell8) != QColor(Qt::black));
    QCOMPARE(after.pixelColor(insideCell8), before.pixelColor(insideCell8));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
