#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <array>

#include "pictures/picture_code.h"
#include "pictures/picture_scaling.h"
#include "pictures/pieces.h"
#include "tests/support/click.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/window_layout.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

// Which drawing (1, 2 or 3 times the picture's own size) of each built-in
// picture, 0-3, a view shows on a screen of each density the test runs at:
// the smallest at least the view's size in device pixels. The pictures are
// 394 x 727, 458 x 686, 282 x 400 and 274 x 400; the board is 243 x 351,
// the settings preview one cell, 81 x 117.
struct Screen {
  qreal ratio;
  std::array<int, kBuiltInCount> boardDrawing;
  std::array<int, kBuiltInCount> settingsPreviewDrawing;
};
constexpr Screen kScreens[] = {
    {1.0, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {1.5, {1, 1, 2, 2}, {1, 1, 1, 1}},
    {2.0, {2, 2, 2, 2}, {1, 1, 1, 1}},
    {3.0, {2, 2, 3, 3}, {1, 1, 1, 1}},
};

// The committed artwork file of a drawing, read by the test itself.
QImage Drawing(const QString& key, int scale) {
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  return QImage(QStringLiteral(PELLAMY_PICTURES_DIR "/%1%2.jpg").arg(key, suffix));
}

void AddBuiltInRows() {
  QTest::addColumn<int>("index");
  for (int index = 0; index < kBuiltInCount; ++index) QTest::newRow(kBuiltInKeys[index]) << index;
}

}  // namespace

// Runs at QT_SCALE_FACTOR unset, 1.5, 2 and 3: the board and both previews
// show a built-in picture from the drawing that suits the screen, cut and
// stretched as ever, so at scale 1 nothing changes and on denser screens
// they carry a larger drawing's own detail.
class BuiltInDrawingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const qreal ratio = qApp->devicePixelRatio();
    const auto screen =
        std::find_if(std::begin(kScreens), std::end(kScreens),
                     [&](const Screen& s) { return qFuzzyCompare(s.ratio, ratio); });
    QVERIFY2(screen != std::end(kScreens), "run with QT_SCALE_FACTOR unset, 1.5, 2 or 3");
    screen_ = &*screen;
  }

  // Each piece is the drawing cut as the board cuts any picture; from a
  // larger drawing it differs from the smallest one cut and blown up.
  void theBoardAndItsPreviewShowTheDrawingTheBoardNeeds_data() { AddBuiltInRows(); }
  void theBoardAndItsPreviewShowTheDrawingTheBoardNeeds() {
    QFETCH(int, index);
    OpenedGame game(11);
    game.window.Pictures().ConfirmBuiltIn(index);
    Click(FindButton(game.window, QStringLiteral("新游戏(&S)")));
    const QString key = game.window.Pictures().BuiltIns().Key(index);
    const int scale = screen_->boardDrawing[index];
    const QImage drawing = Drawing(key, scale);
    const Pieces expected = CutIntoPieces(drawing, kCellSize, screen_->ratio);
    const Pieces smallestBlownUp = CutIntoPieces(Drawing(key, 1), kCellSize, screen_->ratio);
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int piece = game.window.GameBoard().Piece(cell);
      if (piece == kEmpty) continue;
      const QImage& shown = game.window.CellView(cell)->Picture();
      QCOMPARE(shown, expected[piece]);
      if (scale > 1) QVERIFY2(shown != smallestBlownUp[piece], qPrintable(QString::number(cell)));
    }
    QCOMPARE(game.window.Preview()->Picture(),
             StretchForView(drawing, kPreviewRect.size(), screen_->ratio));
  }

  void theSettingsPreviewShowsTheDrawingItNeeds_data() { AddBuiltInRows(); }
  void theSettingsPreviewShowsTheDrawingItNeeds() {
    QFETCH(int, index);
    OpenedGame game(11);
    SettingsDialog dialog(game.window.Pictures(), game.fakes.AsServices(), &game.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Click(Find<QRadioButton>(dialog, QStringLiteral("Optpict%1").arg(index)));
    const QString key = game.window.Pictures().BuiltIns().Key(index);
    const QImage drawing = Drawing(key, screen_->settingsPreviewDrawing[index]);
    QCOMPARE(Find<ImageView>(dialog, "DispImage")->Picture(),
             StretchForView(drawing, kSettingsPreviewRect.size(), screen_->ratio));
  }

 private:
  const Screen* screen_ = nullptr;
};

QTEST_MAIN(BuiltInDrawingsTest)
#include "builtin_drawings_test.moc"
