/*
 * Tests the main game window through its own widgets. Each test builds an OpenedGame from a seed,
 * then clicks cells and buttons, sends keys or grabs the window's pixels. It then checks the
 * board, the cell views, the preview and the fake message service. The helpers compare what each
 * cell shows with the board's pieces, show the window with keyboard focus, and read the
 * application's single tool tip after a rest or a click. Tests that need focus or tool tips must
 * go through ShowActive first.
 */
#include "ui/main_window.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "pictures/picture_code.h"
#include "tests/support/click.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "tests/support/test_random.h"
#include "tools/board/board_text.h"
#include "ui/completion_text.h"
#include "ui/image_view.h"

using namespace pellamy;
using pellamy::test_support::Click;
using pellamy::test_support::FindButton;
using pellamy::test_support::kSolvedDeal;
using pellamy::test_support::OpenedGame;

namespace {

// Each cell shows the piece the board says it holds: the same picture the
// deal cut for that piece.
void VerifyCellsShowTheBoard(const MainWindow& window, const std::array<QImage, 9>& pieces) {
  // The loop runs over every cell, the parking cell included. Comparing cacheKey rather than
  // pixels checks that a cell shows the very image cut at the deal, not a re-cut or rescaled copy.
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int piece = window.GameBoard().Piece(cell);
    const QImage& shown = window.CellView(cell)->Picture();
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
  // Returns false if the window never becomes active; callers wrap it in QVERIFY so focus and tool
  // tip checks never run on an inactive window.
  return QTest::qWaitForWindowActive(&window);
}

// Hides the tool tip, which fades out a moment later.
void HideTip() {
  QToolTip::hideText();
  // The tip is shared by the whole application, so a tip left by an earlier check must be gone
  // before the next one is read.
  QVERIFY(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// The tool tip that shows when the pointer rests on the widget, or none.
QString TipOnRest(QWidget* widget) {
  HideTip();
  const QPoint centre = widget->rect().center();
  // A ToolTip help event at the widget's centre, with the matching global position, is what a
  // resting pointer produces. Sending it synchronously lets visibility be read at once.
  QHelpEvent rest(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
  QApplication::sendEvent(widget, &rest);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tool tip that a click on the widget brings up, or none.
QString TipOnClick(QWidget* widget) {
  HideTip();
  Click(widget);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Indexes the images by piece number, so it relies on every grid cell holding a piece, as at a
// fresh deal. Call it before any move.
std::array<QImage, 9> PiecesOnBoard(const MainWindow& window) {
  std::array<QImage, 9> pieces;
  for (int cell = 0; cell < kGridCells; ++cell) {
    pieces[window.GameBoard().Piece(cell)] = window.CellView(cell)->Picture();
  }
  return pieces;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Seed 7 gives the start-up deal: piece 8 in cell 0, the extra cell empty, the game not yet
  // started. The window has a fixed size and no minimise or maximise buttons.
  void startsOnADealtGameOfBuiltInPictureThree() {
    OpenedGame game(7);
    QCOMPARE(game.window.Pictures().Code(), PictureCode::BuiltIn(2));
    QCOMPARE(game.window.GameBoard().Piece(0), 8);
    QVERIFY(!game.window.GameBoard().IsFull(kExtraCell));
    QVERIFY(!game.window.GameBoard().Started());
    for (int cell = 0; cell < kCellCount; ++cell) {
      QCOMPARE(game.window.CellView(cell)->Picture().isNull(), cell == kExtraCell);
      QVERIFY(game.window.CellView(cell)->Bordered());
      QCOMPARE(game.window.CellView(cell)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(game.window.Preview()->Picture().size(), QSize(61, 85));
    QCOMPARE(game.window.size(), QSize(375, 386));
    QCOMPARE(game.window.minimumSize(), game.window.maximumSize());
    QVERIFY(!(game.window.windowFlags() &
              (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(game.window.windowTitle(), QString("Tilvane 拼拼图"));
    QCOMPARE(game.window.windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
  }

  void cellsSitAtTheirPlaces_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("place");
    // Cells run right to left and bottom to top. For example, cell 5 takes lefts[5 % 3] = 16 and
    // tops[5 / 3] = 136, while cell 0 sits bottom right at (176, 252).
    const int lefts[] = {176, 96, 16};
    const int tops[] = {252, 136, 20};
    for (int cell = 0; cell < 9; ++cell) {
      QTest::addRow("cell %d", cell) << cell << QRect(lefts[cell % 3], tops[cell / 3], 81, 117);
    }
    // The parking cell sits beside cell 0 at the same height. The preview row uses -1 as its cell.
    QTest::addRow("cell 9") << 9 << QRect(256, 252, 81, 117);
    QTest::addRow("preview") << -1 << QRect(292, 20, 61, 85);
  }
  void cellsSitAtTheirPlaces() {
    QFETCH(int, cell);
    QFETCH(QRect, place);
    OpenedGame game(1);
    QCOMPARE((cell < 0 ? game.window.Preview() : game.window.CellView(cell))->geometry(), place);
  }

  void clickingCellsMovesPiecesWithoutRescaling() {
    OpenedGame game(3);
    game.window.show();
    const std::array<QImage, 9> pieces = PiecesOnBoard(game.window);

    // Cell 0 offers its piece to the empty parking cell first, so piece 8 moves there.
    Click(game.window.CellView(0));
    QCOMPARE(game.window.GameBoard().Piece(kExtraCell), 8);
    VerifyCellsShowTheBoard(game.window, pieces);

    // A right click must move nothing: cell 1 stays full.
    QTest::mouseClick(game.window.CellView(1), Qt::RightButton);
    QVERIFY(game.window.GameBoard().IsFull(1));

    // A left click now slides cell 1's piece into the emptied cell 0. Every cell must still show
    // its original image, and no box may appear.
    Click(game.window.CellView(1));
    QVERIFY(!game.window.GameBoard().IsFull(1));
    VerifyCellsShowTheBoard(game.window, pieces);
    QVERIFY(game.fakes.messages.shown.empty());
  }

  void winningFreezesTheBoardBeforeTheBoxShows() {
    OpenedGame game(kSolvedDeal);
    game.window.show();
    bool anyBorderUnderTheBox = true;
    // Runs when the fake box is shown and records whether any cell still has a border. The win
    // must take every border off before that moment.
    game.fakes.messages.onShow = [&] {
      anyBorderUnderTheBox = false;
      for (int cell = 0; cell < kCellCount; ++cell) {
        anyBorderUnderTheBox = anyBorderUnderTheBox || game.window.CellView(cell)->Bordered();
      }
    };

    // On the solved deal, the first click parks piece 8 and the second brings it home, which wins.
    Click(game.window.CellView(0));
    Click(game.window.CellView(9));
    // QTRY_COMPARE waits, because the box may appear only after the click's events have been
    // processed.
    QTRY_COMPARE(game.fakes.messages.shown.size(), std::size_t{1});
    // The start-up game was never started, so the message is the one for built-in picture 2 with
    // started set to false.
    const CompletionMessage rescue = CompletionMessageFor(PictureCode::BuiltIn(2), false);
    QCOMPARE(game.fakes.messages.shown[0].text, rescue.text);
    QCOMPARE(game.fakes.messages.shown[0].title, rescue.title);
    QCOMPARE(game.fakes.messages.shown[0].owner, &game.window);
    QVERIFY(!anyBorderUnderTheBox);

    const QString frozen = QString::fromStdString(FormatCells(game.window.GameBoard().AllCells()));
    // Clicks on the frozen board must change neither the cells nor the number of boxes.
    // processEvents lets any queued reaction happen before the comparison.
    for (int cell = 0; cell < kCellCount; ++cell) Click(game.window.CellView(cell));
    QCoreApplication::processEvents();
    QCOMPARE(QString::fromStdString(FormatCells(game.window.GameBoard().AllCells())), frozen);
    QCOMPARE(game.fakes.messages.shown.size(), std::size_t{1});

    // New game reactivates and starts the board, and puts the borders back.
    Click(FindButton(game.window, "新游戏(&S)"));
    QVERIFY(game.window.GameBoard().Active());
    QVERIFY(game.window.GameBoard().Started());
    for (int cell = 0; cell < kCellCount; ++cell) QVERIFY(game.window.CellView(cell)->Bordered());
  }

  void aLoadedPictureDealtByNewGameGivesTheFaceBack() {
    OpenedGame game(kSolvedDeal);
    QImage photo(90, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // The loaded photo only takes effect at the next deal; the start-up board keeps its picture.
    game.window.Pictures().ConfirmLoaded(photo);

    Click(game.window.CellView(9));  // dealt at start-up: not started
    QTRY_COMPARE(game.fakes.messages.shown.size(), std::size_t{1});
    // After New game, the preview shows the photo. The new deal is solved again, so clicking cell
    // 9 wins a second time, now as a started game with the loaded picture.
    Click(FindButton(game.window, "新游戏(&S)"));
    QCOMPARE(game.window.Preview()->Picture().pixelColor(30, 40), QColor(Qt::darkCyan));
    Click(game.window.CellView(9));
    QTRY_COMPARE(game.fakes.messages.shown.size(), std::size_t{2});
    QCOMPARE(game.fakes.messages.shown[0].text,
             CompletionMessageFor(PictureCode::Loaded(), false).text);
    QCOMPARE(game.fakes.messages.shown[1].text,
             CompletionMessageFor(PictureCode::Loaded(), true).text);
  }

  // The only move at first is the bottom-right piece into the empty parking
  // cell. Resting the pointer on that cell brings up a tip that says so; a
  // click that moves nothing, there or on any other cell, shows nothing at
  // all, so the board stays readable. Once the cell is full there is no tip,
  // and once the piece is back and the cell empty again, so is the tip.
  void theEmptyParkingCellExplainsTheFirstMove() {
    const QString hint = "点击右下角的图块，把它移进停放格，棋盘里就空出一格。";
    OpenedGame game(3);
    QVERIFY(ShowActive(game.window));
    const QImage looks = game.window.grab().toImage();
    QWidget* parking = game.window.CellView(9);
    QCOMPARE(TipOnRest(parking), hint);
    // At the deal, cells 4, 8 and 9 have no empty neighbour. Their clicks must show no tip and
    // leave the window's pixels unchanged.
    for (int refused : {4, 8, 9}) {
      QCOMPARE(TipOnClick(game.window.CellView(refused)), QString());
      QCOMPARE(game.window.grab().toImage(), looks);
    }

    // Once piece 8 is parked, the tip goes away. Clicking parking again brings the piece back
    // without a win, and the tip returns.
    Click(game.window.CellView(0));
    QCOMPARE(TipOnRest(parking), QString());
    QCOMPARE(TipOnClick(game.window.CellView(8)), QString());
    Click(parking);
    QVERIFY(game.window.GameBoard().Active());
    QCOMPARE(TipOnRest(parking), hint);
  }

  void buttonsHaveCaptionsPlacesAndTabOrder() {
    OpenedGame game(1);
    const QStringList captions = {"新游戏(&S)", "设置(&T)…", "退出(&X)", "关于(&A)…"};
    QWidget* previous = nullptr;
    for (int i = 0; i < captions.size(); ++i) {
      QPushButton* button = FindButton(game.window, captions[i]);
      QVERIFY2(button, qPrintable(captions[i]));
      // Buttons stand in a column at x 288, 32 pixels apart. For example, the third button, 退出,
      // has its top at 116 + 64 = 180. Tab order follows the caption order.
      QCOMPARE(button->geometry(), QRect(288, 116 + 32 * i, 69, 21));
      QVERIFY(!button->isDefault());
      if (previous) QCOMPARE(previous->nextInFocusChain(), button);
      previous = button;
    }
  }

  void newGameHasTheFocusAndEnterPressesIt() {
    OpenedGame game(5);
    QVERIFY(ShowActive(game.window));
    QCOMPARE(QApplication::focusWidget(), FindButton(game.window, "新游戏(&S)"));
    // Return on the focused New game button starts a game even though no button is the default.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(game.window.GameBoard().Started());
  }

  void accessKeysActAsClicks() {
    OpenedGame game(5);
    QVERIFY(ShowActive(game.window));
    QVERIFY(!game.window.GameBoard().Started());
    // An access key presses its button the way a click does, animation
    // included, so the command runs a moment later.
    QTest::keyClick(&game.window, Qt::Key_S, Qt::AltModifier);
    // QTRY_VERIFY waits for the pressed-button animation to end. Alt+X closes the window.
    QTRY_VERIFY(game.window.GameBoard().Started());
    QTest::keyClick(&game.window, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!game.window.isVisible());
  }

  // The frame, the borders and the pieces as a player sees them.
  void grabShowsFrameAndBorders_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QColor white(0xFF, 0xFF, 0xFF), grey(0x80, 0x80, 0x80);
    // Top and left edges are white; right and bottom edges are grey. This includes the step around
    // the parking cell at (300, 244) and (344, 300).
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
    OpenedGame game(1);
    game.window.show();
    QCOMPARE(game.window.grab().toImage().pixelColor(point), colour);
  }

  void bordersGoOffWithTheWin() {
    OpenedGame game(kSolvedDeal);
    game.window.show();
    // (16, 20) is cell 8's top-left corner. It is black while bordered and changes after the win,
    // while a point inside the piece keeps its colour.
    const QPoint cornerOfCell8(16, 20), insideCell8(40, 60);
    QImage before = game.window.grab().toImage();
    QCOMPARE(before.pixelColor(cornerOfCell8), QColor(Qt::black));

    Click(game.window.CellView(9));
    QImage after = game.window.grab().toImage();
    QVERIFY(after.pixelColor(cornerOfCell8) != QColor(Qt::black));
    QCOMPARE(after.pixelColor(insideCell8), before.pixelColor(insideCell8));
  }
};

// QTEST_MAIN builds a full QApplication, which the widgets and tool tips need.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
