// Plays the real main window with long runs of random clicks, New games and
// wins, and after every click compares it with a reference board written
// here, from the table of the click rules, independently of board/.

#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "pictures/picture_code.h"
#include "pictures/pieces.h"
#include "tests/support/click.h"
#include "tests/support/deal_draws.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "tests/support/picture_fixtures.h"
#include "ui/completion_text.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/window_layout.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

constexpr int kClicksPerSeed = 34'000;
constexpr int kNoPiece = -1;

// For each clicked cell, the cells its piece is offered to, in order. Targets
// off the board (below 0 or above 9) are skipped; cell 6 never offers to 9.
const std::array<std::vector<int>, kCellCount> kTargetsTried = {{
    {9, -3, 1, 3},  // 0
    {0, 2, 4, -2},  // 1
    {1, 5, -1},     // 2
    {0, 4, 6},      // 3
    {3, 5, 7, 1},   // 4
    {4, 8, 2},      // 5
    {3, 7},         // 6
    {6, 8, 10, 4},  // 7
    {7, 11, 5},     // 8
    {0},            // 9, then the completion check
}};

bool OnTheBoard(int cell) { return cell >= 0 && cell < kCellCount; }

struct Slide {
  int from;
  int to;
};

// The board as the rules say it must be.
struct ReferenceBoard {
  std::array<int, kCellCount> pieces{};
  bool active = true;
  bool started = false;
  PictureCode pictureCode = PictureCode::BuiltIn(2);
  int wins = 0;
  QString lastMessage;

  std::optional<Slide> Click(int cell) {
    if (!active) return std::nullopt;
    std::optional<Slide> slide;
    for (int to : kTargetsTried[cell]) {
      if (!OnTheBoard(to) || pieces[cell] == kNoPiece || pieces[to] != kNoPiece) continue;
      pieces[to] = pieces[cell];
      pieces[cell] = kNoPiece;
      slide = Slide{cell, to};
    }
    if (cell == kExtraCell && Solved()) {
      active = false;
      ++wins;
      lastMessage = ExpectedMessage();
    }
    return slide;
  }

  bool Solved() const {
    for (int cell = 0; cell < kGridCells; ++cell) {
      if (pieces[cell] != 8 - cell) return false;
    }
    return true;
  }

  // The picture code in the store at the moment of the win decides the
  // message, even when the board still shows the picture dealt before a
  // change in 设置.
  QString ExpectedMessage() const {
    static const QString face = CompletionMessageFor(PictureCode::Loaded(), true).text;
    static const QString rescue = CompletionMessageFor(PictureCode::BuiltIn(0), true).text;
    return pictureCode.IsLoaded() && started ? face : rescue;
  }

  // The cells the piece in cell could slide to: its neighbours.
  static std::vector<int> Neighbours(int cell) {
    std::vector<int> neighbours;
    for (int to : kTargetsTried[cell]) {
      if (OnTheBoard(to)) neighbours.push_back(to);
    }
    return neighbours;
  }
};

QString Describe(const std::array<int, kCellCount>& pieces) {
  QStringList cells;
  for (int piece : pieces) cells << QString::number(piece);
  return cells.join(' ');
}

// One headless game window played by a seeded script, with the reference
// board beside it. Every step returns what differed, or an empty text. Odd
// seeds deal the start-up game solved, to win it before any New game.
class Session {
 public:
  explicit Session(std::uint32_t seed)
      : game_(std::make_unique<DealDraws>(seed, seed % 2 == 1)),
        draws_(static_cast<DealDraws&>(*game_.random)),
        script_(seed) {
    game_.window.show();
    newGame_ = FindButton(game_.window, "新游戏(&S)");
  }

  QString PlayStartUpGame() {
    const QString error = TakeDeal();
    return error.isEmpty() ? Play(reference_.Solved()) : error;
  }

  // A third of the games are dealt solved, to be scrambled and won.
  QString PlayOneGame() {
    const bool toWin = Chance(3);
    if (toWin) draws_.DealSolvedNext();
    const QString error = NewGame();
    return error.isEmpty() ? Play(toWin) : error;
  }

  int Clicks() const { return clicks_; }
  const ReferenceBoard& Reference() const { return reference_; }
  int FrozenClicks() const { return frozenClicks_; }

 private:
  QString Play(bool toWin) { return toWin ? Unscramble(Scramble()) : ClickAtRandom(Below(1500)); }
  bool Chance(int oneIn) { return Below(oneIn) == 0; }
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(script_); }

  // Another picture for the next deal, chosen as the settings dialog would;
  // the board keeps the pieces it has until then.
  void SwitchPicture() {
    const int choice = Below(kBuiltInCount + 1);
    if (choice == kBuiltInCount) {
      game_.window.Pictures().ConfirmLoaded(
          BlocksPicture(QSize(90 + Below(300), 90 + Below(300)), 3, 3));
      reference_.pictureCode = PictureCode::Loaded();
    } else {
      game_.window.Pictures().ConfirmBuiltIn(choice);
      reference_.pictureCode = PictureCode::BuiltIn(choice);
    }
  }

  struct Scrambled {
    std::vector<Slide> slides;
    QString error;
  };

  // Random clicks on a board dealt with every piece home, and the slides
  // they made.
  Scrambled Scramble() {
    Scrambled scrambled;
    for (int click = Below(300); scrambled.error.isEmpty() && click > 0; --click) {
      scrambled.error = ClickRandomly(&scrambled.slides);
    }
    return scrambled;
  }

  // Plays the slides back in reverse: the last one brings piece 8 home from
  // cell 9, and that click wins. A few clicks on the frozen board follow.
  QString Unscramble(Scrambled scrambled) {
    QString& error = scrambled.error;
    for (; error.isEmpty() && !scrambled.slides.empty(); scrambled.slides.pop_back()) {
      error = Click(scrambled.slides.back().to);
    }
    for (int click = 0; error.isEmpty() && click < 10; ++click) error = Click(Below(kCellCount));
    return error;
  }

  QString ClickAtRandom(int clicks) {
    QString error;
    while (error.isEmpty() && clicks-- > 0) error = ClickRandomly(nullptr);
    return error;
  }

  // Half the clicks go next to the empty cell, so pieces wander far. Now and
  // then the player picks another picture in between.
  QString ClickRandomly(std::vector<Slide>* slides) {
    if (Chance(500)) SwitchPicture();
    int cell = Below(kCellCount);
    if (Chance(2)) {
      const auto empty = std::find(reference_.pieces.begin(), reference_.pieces.end(), kNoPiece);
      const std::vector<int> next =
          ReferenceBoard::Neighbours(int(empty - reference_.pieces.begin()));
      cell = next[Below(int(next.size()))];
    }
    const bool wasActive = reference_.active;
    const std::optional<Slide> slide = reference_.Click(cell);
    if (slide && slides) slides->push_back(*slide);
    return Clicked(cell, wasActive);
  }

  QString Click(int cell) {
    const bool wasActive = reference_.active;
    reference_.Click(cell);
    return Clicked(cell, wasActive);
  }

  // Clicks the window's cell the reference board has just been clicked on,
  // and lets what comes right after the click happen: the box of a win.
  QString Clicked(int cell, bool wasActive) {
    test_support::Click(game_.window.CellView(cell));
    QCoreApplication::processEvents();
    ++clicks_;
    if (!wasActive) ++frozenClicks_;
    const QString error = Differences();
    return error.isEmpty() ? error
                           : QString("click %1 on cell %2: %3").arg(clicks_).arg(cell).arg(error);
  }

  QString NewGame() {
    test_support::Click(newGame_);
    reference_.active = true;
    reference_.started = true;
    return TakeDeal();
  }

  // A fresh deal: piece 8 in cell 0, cell 9 empty, pieces 0-7 in cells 1-8,
  // each showing its ninth of the current picture. The reference takes it.
  QString TakeDeal() {
    std::array<int, kCellCount> dealt{};
    for (int cell = 0; cell < kCellCount; ++cell)
      dealt[cell] = game_.window.GameBoard().Piece(cell);
    std::array<int, kCellCount> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    if (dealt[0] != 8 || dealt[kExtraCell] != kNoPiece ||
        sorted != std::array<int, kCellCount>{kNoPiece, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
      return "not a deal: " + Describe(dealt);
    }
    const Pieces pieces = CutIntoPieces(game_.window.Pictures().CurrentPicture(), kCellSize,
                                        game_.window.devicePixelRatioF());
    for (int cell = 0; cell < kGridCells; ++cell) {
      const QImage& shown = game_.window.CellView(cell)->Picture();
      if (shown != pieces[dealt[cell]]) return QString("cell %1 shows a wrong piece").arg(cell);
      pieceKeys_[dealt[cell]] = shown.cacheKey();
    }
    reference_.pieces = dealt;
    return Differences();
  }

  QString Differences() const {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (const QString error = CellDifference(cell); !error.isEmpty()) return error;
    }
    return BoardDifference();
  }

  QString CellDifference(int cell) const {
    const int piece = reference_.pieces[cell];
    const ImageView& view = *game_.window.CellView(cell);
    if (game_.window.GameBoard().Piece(cell) != piece) {
      return QString("board %1, reference %2")
          .arg(Describe(game_.window.GameBoard().AllCells()), Describe(reference_.pieces));
    }
    const qint64 shown = view.Picture().isNull() ? 0 : view.Picture().cacheKey();
    if (shown != (piece == kNoPiece ? 0 : pieceKeys_[piece])) {
      return QString("cell %1 does not show piece %2").arg(cell).arg(piece);
    }
    if (view.Bordered() != reference_.active)
      return QString("cell %1 has the wrong border").arg(cell);
    return {};
  }

  // Exactly one empty cell, piece 8 in cell 0 or 9, one box per win.
  QString BoardDifference() const {
    const Cells& cells = game_.window.GameBoard().AllCells();
    if (std::count(cells.begin(), cells.end(), kNoPiece) != 1) return "not one empty cell";
    if (cells[0] != 8 && cells[kExtraCell] != 8) return "piece 8 left cells 0 and 9";
    if (game_.window.GameBoard().Active() != reference_.active) return "wrong active flag";
    const auto& shown = game_.fakes.messages.shown;
    if (int(shown.size()) != reference_.wins) {
      return QString("%1 boxes for %2 wins").arg(shown.size()).arg(reference_.wins);
    }
    if (!shown.empty() &&
        (shown.back().text != reference_.lastMessage ||
         shown.back().title != CompletionMessageFor(PictureCode::Loaded(), true).title)) {
      return "wrong box: " + shown.back().text;
    }
    return {};
  }

  OpenedGame game_;
  DealDraws& draws_;
  std::mt19937 script_;
  QPushButton* newGame_ = nullptr;
  ReferenceBoard reference_;
  std::array<qint64, kGridCells> pieceKeys_{};
  int clicks_ = 0;
  int frozenClicks_ = 0;
};

}  // namespace

class ModelCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void randomPlayMatchesTheRules_data() {
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {1u, 2u, 3u}) QTest::addRow("seed %u", seed) << seed;
  }
  void randomPlayMatchesTheRules() {
    QFETCH(std::uint32_t, seed);
    Session session(seed);
    QString error = session.PlayStartUpGame();
    while (error.isEmpty() && session.Clicks() < kClicksPerSeed) error = session.PlayOneGame();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(session.Reference().wins > 0);
    QVERIFY(session.FrozenClicks() > 0);
    qInfo("%d clicks, %d wins, %d on a frozen board", session.Clicks(), session.Reference().wins,
          session.FrozenClicks());
  }
};

QTEST_MAIN(ModelCheckTest)
#include "model_check_test.moc"
