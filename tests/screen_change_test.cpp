#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "pictures/picture_scaling.h"
#include "pictures/pieces.h"
#include "tests/support/click.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "tools/board/board_text.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/window_layout.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

QString Text(const Cells& cells) { return QString::fromStdString(FormatCells(cells)); }

// Moves the window to the screen and waits until it paints there.
bool MoveTo(QWidget& window, QScreen* screen) {
  window.windowHandle()->setScreen(screen);
  return QTest::qWaitFor([&] { return window.devicePixelRatioF() == screen->devicePixelRatio(); });
}

// Whether each cell shows the piece the board puts there, cut from the
// built-in picture's drawing for the screen's density, and the preview the
// same drawing.
QString DifferenceFromCut(MainWindow& window, int builtIn) {
  const qreal ratio = window.devicePixelRatioF();
  const QImage drawing =
      window.Pictures().BuiltIns().Picture(builtIn, PieceGridPixels(kCellSize, ratio));
  const Pieces expected = CutIntoPieces(drawing, kCellSize, ratio);
  for (int cell = 0; cell < kGridCells; ++cell) {
    const QImage& shown = window.CellView(cell)->Picture();
    const int piece = window.GameBoard().Piece(cell);
    if (piece == kEmpty) continue;
    if (shown.size() != PixelsForView(kCellSize, ratio) || shown != expected[piece]) {
      return QString("cell %1 at ratio %2").arg(cell).arg(ratio);
    }
  }
  if (window.Preview()->Picture() != StretchForView(drawing, kPreviewRect.size(), ratio)) {
    return "the preview";
  }
  return {};
}

}  // namespace

// Runs on two screens, the second twice as dense as the first (the
// offscreen platform with two_screens.json and QT_SCREEN_SCALE_FACTORS "1;2"): a window that moves
// between them has its pieces cut again for the screen it is on, each cell keeping its piece, from
// the picture the game was dealt even when another has been chosen since.
class ScreenChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens()[1]->devicePixelRatio(), 2.0);
  }

  void piecesAreCutAgainForTheScreenTheWindowIsOn() {
    OpenedGame game(11);
    game.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    const int dealt = game.window.Pictures().Code().BuiltInIndex();
    Click(game.window.CellView(0));
    game.window.Pictures().ConfirmBuiltIn(0);
    const QString arrangement = Text(game.window.GameBoard().AllCells());

    for (QScreen* screen : {QGuiApplication::screens()[1], QGuiApplication::screens()[0]}) {
      QVERIFY(MoveTo(game.window, screen));
      const QString difference = DifferenceFromCut(game.window, dealt);
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
      QCOMPARE(Text(game.window.GameBoard().AllCells()), arrangement);
    }
  }
};

QTEST_MAIN(ScreenChangeTest)
#include "screen_change_test.moc"
