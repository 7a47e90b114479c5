#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "board/board_text.h"
#include "board/solver.h"
#include "tests/support/accessibility_events.h"
#include "tests/support/click.h"
#include "tests/support/deal_draws.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "tests/support/test_random.h"
#include "ui/cell_accessibility.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

using namespace pellamy;
using pellamy::test_support::AccessibilityEvents;
using pellamy::test_support::Click;
using pellamy::test_support::DealDraws;
using pellamy::test_support::Find;
using pellamy::test_support::FindButton;
using pellamy::test_support::kSolvedDeal;
using pellamy::test_support::OpenedGame;
using pellamy::test_support::SeededRandom;

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

QString Said(QWidget* widget, QAccessible::Text what) { return Accessible(widget)->text(what); }

// Presses a cell as a screen reader does, by its press action: no mouse.
void Press(QWidget* cell) {
  Accessible(cell)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QString Text(const Cells& cells) { return QString::fromStdString(FormatCells(cells)); }

// The board after the piece in cell `from` slides into the empty cell.
Cells Slid(Cells cells, int from) {
  std::swap(cells[from], *std::find(cells.begin(), cells.end(), kEmpty));
  return cells;
}

// What a screen reader hears about each cell's content, cell 0 first.
QStringList Descriptions(const MainWindow& window) {
  QStringList heard;
  for (int cell = 0; cell < kCellCount; ++cell) {
    heard << Said(window.CellView(cell), QAccessible::Description);
  }
  return heard;
}

// What it must hear: each cell's piece on the board.
QStringList DescriptionsOf(const Board& board) {
  QStringList due;
  for (int cell = 0; cell < kCellCount; ++cell) {
    due << CellAccessibleDescription(board.Piece(cell), board.Active());
  }
  return due;
}

QList<int> CellsThatDiffer(const QStringList& before, const QStringList& after) {
  QList<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (before[cell] != after[cell]) cells << cell;
  }
  return cells;
}

// The cells a screen reader was told have a new description since the
// last look, in cell order.
QList<int> CellsAnnounced(AccessibilityEvents& events, const MainWindow& window) {
  const std::vector<QObject*> told = events.Take(QAccessible::DescriptionChanged);
  QList<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (std::count(told.begin(), told.end(), window.CellView(cell)) > 0) cells << cell;
  }
  return cells;
}

QList<int> RandomCells(std::uint32_t seed, int count) {
  SeededRandom random(seed);
  QList<int> cells;
  for (int i = 0; i < count; ++i) cells << int(random.Next() * kCellCount);
  return cells;
}

}  // namespace

// What a screen reader hears about the board and the pictures, read the way
// it reads it.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void cellsAreNamedByPlace_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("top-left") << 8 << "第1行第1列";
    QTest::newRow("centre") << 4 << "第2行第2列";
    QTest::newRow("top-right") << 6 << "第1行第3列";
    QTest::newRow("bottom-right") << 0 << "第3行第3列";
    QTest::newRow("parking cell") << 9 << "停放格";
  }
  void cellsAreNamedByPlace() {
    QFETCH(int, cell);
    QFETCH(QString, name);
    OpenedGame game(kSolvedDeal);
    game.window.show();
    QCOMPARE(Said(game.window.CellView(cell), QAccessible::Name), name);
    QCOMPARE(Said(game.window.Preview(), QAccessible::Name), QString("整幅图画预览"));
  }

  // Descriptions follow the pieces through a move, the win and a new deal.
  void descriptionsFollowEveryMoveAndDeal() {
    OpenedGame game(kSolvedDeal);
    game.window.show();
    QCOMPARE(Said(game.window.CellView(8), QAccessible::Description), QString("图块 1"));
    QCOMPARE(Said(game.window.CellView(9), QAccessible::Description), QString("空格"));

    Click(game.window.CellView(0));
    QCOMPARE(Said(game.window.CellView(0), QAccessible::Description), QString("空格"));
    QCOMPARE(Said(game.window.CellView(9), QAccessible::Description), QString("图块 9"));

    Click(game.window.CellView(9));
    QCOMPARE(Said(game.window.CellView(0), QAccessible::Description),
             QString("图块 9，拼图已完成"));
    QCOMPARE(Said(game.window.CellView(9), QAccessible::Description), QString("空格，拼图已完成"));

    FindButton(game.window, "新游戏(&S)")->click();
    QCOMPARE(Said(game.window.CellView(0), QAccessible::Description), QString("图块 9"));
  }

  // The cells are push buttons whose one action is pressing: they take no
  // focus, so a screen reader is offered no focus action. The previews are
  // only pictures.
  void cellsAreButtonsToPressAndPreviewsAreNot() {
    OpenedGame game(kSolvedDeal);
    game.window.show();
    for (int cell = 0; cell < kCellCount; ++cell) {
      QAccessibleInterface* button = Accessible(game.window.CellView(cell));
      QCOMPARE(button->role(), QAccessible::Button);
      QCOMPARE(button->actionInterface()->actionNames(),
               QStringList{QAccessibleActionInterface::pressAction()});
      QVERIFY(!button->state().focusable);
    }
    QAccessibleInterface* preview = Accessible(game.window.Preview());
    QCOMPARE(preview->role(), QAccessible::Client);
    QVERIFY(preview->actionInterface()->actionNames().isEmpty());
  }

  // Two windows dealt alike, one pressed through accessibility and one
  // clicked with the mouse, cell for cell, stay alike in every respect.
  void aPressDoesWhatAClickDoes_data() {
    QTest::addColumn<uint>("seed");
    QTest::addColumn<bool>("solvedFirst");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<int>("wins");
    // From every piece home: a cell out of reach, piece 8 out, another out
    // of reach, the empty cell, piece 8 back (the win), the frozen board.
    QTest::newRow("a win, then a frozen board")
        << 1u << true << QList<int>{1, 0, 4, 0, 9, 0, 9, 8, 3} << 1;
    // A random walk this short all but never solves a deal.
    QTest::newRow("a random deal pressed at random") << 7u << false << RandomCells(7, 300) << 0;
  }
  void aPressDoesWhatAClickDoes() {
    QFETCH(uint, seed);
    QFETCH(bool, solvedFirst);
    QFETCH(QList<int>, cells);
    QFETCH(int, wins);
    OpenedGame pressed(std::make_unique<DealDraws>(seed, solvedFirst));
    OpenedGame clicked(std::make_unique<DealDraws>(seed, solvedFirst));
    pressed.window.show();
    clicked.window.show();
    for (int cell : cells) {
      Press(pressed.window.CellView(cell));
      Click(clicked.window.CellView(cell));
      QCOMPARE(Text(pressed.window.GameBoard().AllCells()),
               Text(clicked.window.GameBoard().AllCells()));
      QCOMPARE(pressed.window.GameBoard().Active(), clicked.window.GameBoard().Active());
      QCOMPARE(Descriptions(pressed.window), Descriptions(clicked.window));
      QCOMPARE(pressed.fakes.messages.shown.size(), clicked.fakes.messages.shown.size());
    }
    QCOMPARE(int(pressed.fakes.messages.shown.size()), wins);
  }

  // A dealt game played to the win through the press action alone, the
  // presses found by the solver. After each, the board moved as the press
  // asked, the screen reader hears the board, and it was told of exactly the
  // cells whose description changed: the two of the move, and at the win
  // all ten, as the board freezes.
  void aWholeGameIsWonByPressesAlone_data() {
    QTest::addColumn<uint>("seed");
    for (uint seed : {3u, 11u, 2024u}) QTest::addRow("deal %u", seed) << seed;
  }
  void aWholeGameIsWonByPressesAlone() {
    QFETCH(uint, seed);
    OpenedGame game(seed);
    game.window.show();
    const Board& board = game.window.GameBoard();
    const std::optional<std::vector<int>> presses = Solve(board.AllCells());
    QVERIFY(presses);
    AccessibilityEvents events;

    for (int cell : *presses) {
      QVERIFY(game.fakes.messages.shown.empty());
      QCOMPARE(Accessible(game.window.CellView(cell))->role(), QAccessible::Button);
      const Cells before = board.AllCells();
      const QStringList heardBefore = Descriptions(game.window);
      Press(game.window.CellView(cell));
      QCOMPARE(Text(board.AllCells()), Text(Slid(before, cell)));
      QCOMPARE(Descriptions(game.window), DescriptionsOf(board));
      QCOMPARE(CellsAnnounced(events, game.window),
               CellsThatDiffer(heardBefore, Descriptions(game.window)));
    }
    QCOMPARE(game.fakes.messages.shown.size(), std::size_t{1});
    QCOMPARE(game.fakes.messages.shown[0].owner, &game.window);
    QVERIFY(!board.Active());

    const QString won = Text(board.AllCells());
    for (int cell = 0; cell < kCellCount; ++cell) Press(game.window.CellView(cell));
    QCOMPARE(Text(board.AllCells()), won);
    QVERIFY(CellsAnnounced(events, game.window).isEmpty());
    QCOMPARE(game.fakes.messages.shown.size(), std::size_t{1});
  }

  void theSettingsPreviewSaysWhichPictureItShows() {
    QTemporaryDir folder;
    QImage photo(60, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = folder.filePath("我的照片.jpg");
    QVERIFY(photo.save(path));

    OpenedGame game(kSolvedDeal);
    game.fakes.files.answers.push_back(path);
    SettingsDialog dialog(game.window.Pictures(), game.fakes.AsServices(), &game.window);
    auto* preview = Find<ImageView>(dialog, "DispImage");
    QCOMPARE(Said(preview, QAccessible::Name), QString("图片预览"));
    QCOMPARE(Said(preview, QAccessible::Description), QString("内置图片 VeskamornA"));

    Find<QCheckBox>(dialog, "Checkload")->click();
    QCOMPARE(Said(preview, QAccessible::Description), QString("还没有载入图片"));
    Find<QPushButton>(dialog, "cmnLP")->click();
    QCOMPARE(Said(preview, QAccessible::Description), QString("载入的图片：我的照片.jpg"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
