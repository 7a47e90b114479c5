#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "tests/support/accessibility_events.h"
#include "tests/support/click.h"
#include "tests/support/deal_draws.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "tests/support/test_random.h"
#include "tests/support/while_modal.h"
#include "tools/board/board_text.h"
#include "tools/board/solver.h"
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
using pellamy::test_support::WhileModal;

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

// What a screen reader hears about each cell, cell 0 first: its names, or
// its descriptions.
QStringList Heard(const MainWindow& window, QAccessible::Text what) {
  QStringList heard;
  for (int cell = 0; cell < kCellCount; ++cell) heard << Said(window.CellView(cell), what);
  return heard;
}

// What it must hear: each cell's place and piece on the board.
QStringList DueFor(const Board& board, QAccessible::Text what) {
  QStringList due;
  for (int cell = 0; cell < kCellCount; ++cell) {
    due << (what == QAccessible::Name ? CellAccessibleName(board, cell)
                                      : CellAccessibleDescription(board, cell));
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

// The cells a screen reader was told have a new name or description (the
// change given), in cell order.
QList<int> CellsAnnounced(const std::vector<std::pair<QObject*, QAccessible::Event>>& told,
                          const MainWindow& window, QAccessible::Event change) {
  QList<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const std::pair<QObject*, QAccessible::Event> event(window.CellView(cell), change);
    if (std::count(told.begin(), told.end(), event) > 0) cells << cell;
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
  // A screen reader's review reads the cells' names alone, so each name
  // says the cell's place and its piece, or that it is empty.
  void cellsAreNamedByPlaceAndPiece_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("top-left") << 8 << "第1行第1列，图块1";
    QTest::newRow("centre") << 4 << "第2行第2列，图块5";
    QTest::newRow("top-right") << 6 << "第1行第3列，图块3";
    QTest::newRow("bottom-right") << 0 << "第3行第3列，图块9";
    QTest::newRow("parking cell")
        << 9 << "停放格，空格。点击右下角的图块，把它移进停放格，棋盘里就空出一格。";
  }
  void cellsAreNamedByPlaceAndPiece() {
    QFETCH(int, cell);
    QFETCH(QString, name);
    OpenedGame game(kSolvedDeal);
    game.window.show();
    QCOMPARE(Said(game.window.CellView(cell), QAccessible::Name), name);
    QCOMPARE(Said(game.window.Preview(), QAccessible::Name), QString("整幅图画预览"));
  }

  // Names and descriptions follow the pieces through a move, the win and a
  // new deal; the name of the empty parking cell of a board in play explains
  // the move into it, where a screen reader's review reads it.
  void cellsFollowEveryMoveAndDeal() {
    const QString hint = "点击右下角的图块，把它移进停放格，棋盘里就空出一格。";
    OpenedGame game(kSolvedDeal);
    game.window.show();
    QWidget* bottomRight = game.window.CellView(0);
    QWidget* parking = game.window.CellView(9);
    QCOMPARE(Said(game.window.CellView(8), QAccessible::Description), QString("图块 1"));
    QCOMPARE(Said(parking, QAccessible::Name), "停放格，空格。" + hint);
    QCOMPARE(Said(parking, QAccessible::Description), QString("空格"));

    Click(bottomRight);
    QCOMPARE(Said(bottomRight, QAccessible::Name), QString("第3行第3列，空格"));
    QCOMPARE(Said(bottomRight, QAccessible::Description), QString("空格"));
    QCOMPARE(Said(parking, QAccessible::Name), QString("停放格，图块9"));
    QCOMPARE(Said(parking, QAccessible::Description), QString("图块 9"));

    Click(parking);
    QCOMPARE(Said(bottomRight, QAccessible::Name), QString("第3行第3列，图块9"));
    QCOMPARE(Said(bottomRight, QAccessible::Description), QString("图块 9，拼图已完成"));
    QCOMPARE(Said(parking, QAccessible::Name), QString("停放格，空格"));
    QCOMPARE(Said(parking, QAccessible::Description), QString("空格，拼图已完成"));

    FindButton(game.window, "新游戏(&S)")->click();
    QCOMPARE(Said(bottomRight, QAccessible::Description), QString("图块 9"));
    QCOMPARE(Said(parking, QAccessible::Name), "停放格，空格。" + hint);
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
      QCOMPARE(Heard(pressed.window, QAccessible::Name), Heard(clicked.window, QAccessible::Name));
      QCOMPARE(Heard(pressed.window, QAccessible::Description),
               Heard(clicked.window, QAccessible::Description));
      QCoreApplication::processEvents();
      QCOMPARE(pressed.fakes.messages.shown.size(), clicked.fakes.messages.shown.size());
    }
    QCOMPARE(int(pressed.fakes.messages.shown.size()), wins);
  }

  // A dealt game played to the win through the press action alone, the
  // presses found by the solver. After each, the board moved as the press
  // asked, the screen reader hears the board, and it was told of exactly the
  // cells whose name or description changed: the two of the move, and at
  // the win all ten descriptions, as the board freezes. The winning press
  // returns before the box opens, and the box opens right after.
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
      QCoreApplication::processEvents();
      QVERIFY(game.fakes.messages.shown.empty());
      QCOMPARE(Accessible(game.window.CellView(cell))->role(), QAccessible::Button);
      const Cells before = board.AllCells();
      const QStringList namesBefore = Heard(game.window, QAccessible::Name);
      const QStringList descriptionsBefore = Heard(game.window, QAccessible::Description);
      Press(game.window.CellView(cell));
      QCOMPARE(Text(board.AllCells()), Text(Slid(before, cell)));
      const QStringList names = Heard(game.window, QAccessible::Name);
      const QStringList descriptions = Heard(game.window, QAccessible::Description);
      QCOMPARE(names, DueFor(board, QAccessible::Name));
      QCOMPARE(descriptions, DueFor(board, QAccessible::Description));
      const auto told = events.Take();
      QCOMPARE(CellsAnnounced(told, game.window, QAccessible::NameChanged),
               CellsThatDiffer(namesBefore, names));
      QCOMPARE(CellsAnnounced(told, game.window, QAccessible::DescriptionChanged),
               CellsThatDiffer(descriptionsBefore, descriptions));
    }
    QVERIFY(!board.Active());
    QVERIFY(game.fakes.messages.shown.empty());
    QCoreApplication::processEvents();
    QCOMPARE(game.fakes.messages.shown.size(), std::size_t{1});
    QCOMPARE(game.fakes.messages.shown[0].owner, &game.window);

    const QString won = Text(board.AllCells());
    for (int cell = 0; cell < kCellCount; ++cell) Press(game.window.CellView(cell));
    QCoreApplication::processEvents();
    QCOMPARE(Text(board.AllCells()), won);
    QVERIFY(events.Take().empty());
    QCOMPARE(game.fakes.messages.shown.size(), std::size_t{1});
  }

  // While a modal dialog is open over the window, a press on a cell or a
  // command does what a click does then: nothing. Pressed in turn, the
  // cells would win this deal, 新游戏 would deal, and 设置… and 关于…
  // would open a second dialog.
  void aPressUnderAModalDialogDoesNothing_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("设置游戏") << "设置(&T)…";
    QTest::newRow("关于") << "关于(&A)…";
  }
  void aPressUnderAModalDialogDoesNothing() {
    QFETCH(QString, opener);
    OpenedGame game(kSolvedDeal);
    game.window.show();
    const QString dealt = Text(game.window.GameBoard().AllCells());
    bool anotherOpened = false;
    const WhileModal<QDialog> whileOpen([&](QDialog& dialog) {
      QTimer closer;  // closes any dialog a press opened over this one
      QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == &dialog) return;
        anotherOpened = true;
        modal->close();
      });
      closer.start(20);
      for (int cell = 0; cell < kCellCount; ++cell) Press(game.window.CellView(cell));
      for (const char* command : {"新游戏(&S)", "设置(&T)…", "关于(&A)…"}) {
        Press(FindButton(game.window, command));
      }
      QTest::qWait(500);
    });
    Click(FindButton(game.window, opener));
    QCOMPARE(whileOpen.LeftOpen(), std::optional<bool>(true));
    QVERIFY(!anotherOpened);
    QCOMPARE(Text(game.window.GameBoard().AllCells()), dealt);
    QVERIFY(!game.window.GameBoard().Started());
    QVERIFY(game.fakes.messages.shown.empty());
  }

  // The preview says which picture it shows, and 载入…, where the keyboard
  // comes back after a load, says what loaded.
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
    auto* load = Find<QPushButton>(dialog, "cmnLP");
    load->click();
    QCOMPARE(Said(preview, QAccessible::Description), QString("载入的图片：我的照片.jpg"));
    QCOMPARE(Said(load, QAccessible::Description), QString("载入的图片：我的照片.jpg"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
