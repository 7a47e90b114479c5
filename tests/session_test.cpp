// A long evening of play, headless: a thousand New games with clicks and
// wins between them, and visits to both dialogs, loading pictures in the
// settings. In the sanitized build LeakSanitizer checks at exit that none
// of it leaked; in the ordinary build resident memory must stay flat.

#include <unistd.h>

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/click.h"
#include "tests/support/deal_draws.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/fixture_file.h"
#include "tests/support/opened_game.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/while_modal.h"
#include "ui/about_dialog.h"
#include "ui/completion_text.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

constexpr int kWarmUpGames = 100;
constexpr int kGames = 1000;
constexpr qint64 kAllowedGrowth = 2 * 1024 * 1024;
constexpr int kClicksPerGame = 20;

// From a deal with every piece home: piece 8 out to cell 9, three pieces
// round the square of cells 0, 1, 4 and 3, piece 8 back. Three times round
// puts every piece home again, and the last click wins.
constexpr int kWinningRound[] = {0, 1, 4, 3, 0, 9};
constexpr int kTimesRound = 3;

const QString kWinTitle = CompletionMessageFor(PictureCode::BuiltIn(0), true).title;

qint64 ResidentBytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// One visit to the settings: the file the player loads (or "" for
// cancelling the file dialog, or nothing for choosing built-in picture 2),
// and the control that closes the dialog ("close" is its close box).
struct SettingsVisit {
  std::optional<QString> load;
  QString closeWith;
};

class Evening {
 public:
  Evening()
      : game_(std::make_unique<DealDraws>(11, false)),
        draws_(static_cast<DealDraws&>(*game_.random)) {
    const QString photo =
        WriteFixture(folder_, "photo.jpg", Encoded(BlocksPicture(QSize(300, 400), 3, 3), "jpeg"));
    const QString scan =
        WriteFixture(folder_, "scan.bmp", Encoded(BlocksPicture(QSize(240, 180), 2, 2), "bmp"));
    const QString notes = WriteFixture(folder_, "notes.jpg", QByteArray("rice, tea\n").repeated(9));
    visits_ = {{photo, "setOK"},     {scan, "setCancel"}, {notes, "setOK"},
               {QString(), "close"}, {scan, "setOK"},     {std::nullopt, "setOK"}};
    game_.window.show();
  }

  // A New game, played at random or won, and now and then a dialog.
  void PlayGame(int game) {
    if (game % 4 == 0) {
      WinGame();
    } else {
      Click(FindButton(game_.window, "新游戏(&S)"));
      for (int click = 0; click < kClicksPerGame; ++click) Click(game_.window.CellView(Cell()));
    }
    if (game % 10 == 0) VisitSettings(visits_[game / 10 % visits_.size()]);
    if (game % 10 == 5) ReadAbout();
  }

  int Wins() const {
    return int(std::count_if(game_.fakes.messages.shown.begin(), game_.fakes.messages.shown.end(),
                             [](const auto& box) { return box.title == kWinTitle; }));
  }

 private:
  int Cell() { return int(draws_.Next() * kCellCount); }

  void WinGame() {
    draws_.DealSolvedNext();
    Click(FindButton(game_.window, "新游戏(&S)"));
    for (int round = 0; round < kTimesRound; ++round) {
      for (int cell : kWinningRound) Click(game_.window.CellView(cell));
    }
  }

  void VisitSettings(const SettingsVisit& visit) {
    const WhileModal<SettingsDialog> whileOpen([&](SettingsDialog& dialog) {
      auto* loaded = Find<QAbstractButton>(dialog, "Checkload");
      if (loaded->isChecked() != visit.load.has_value()) Click(loaded);
      if (visit.load) {
        game_.fakes.files.answers.push_back(*visit.load);
        Click(Find(dialog, "cmnLP"));
      } else {
        Click(Find(dialog, "Optpict1"));
      }
      if (visit.closeWith == "close") {
        dialog.close();
      } else {
        Click(Find(dialog, visit.closeWith));
      }
    });
    Click(FindButton(game_.window, "设置(&T)…"));
  }

  void ReadAbout() {
    const WhileModal<AboutDialog> whileOpen([](AboutDialog& dialog) { Click(dialog.OkButton()); });
    Click(FindButton(game_.window, "关于(&A)…"));
  }

  QTemporaryDir folder_;
  OpenedGame game_;
  DealDraws& draws_;
  std::vector<SettingsVisit> visits_;
};

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void aLongEveningKeepsMemoryFlat() {
    Evening evening;
    for (int game = 1; game <= kWarmUpGames; ++game) evening.PlayGame(game);
    const qint64 afterWarmUp = ResidentBytes();
    for (int game = kWarmUpGames + 1; game <= kGames; ++game) evening.PlayGame(game);
    const qint64 afterAll = ResidentBytes();
    QCOMPARE(evening.Wins(), kGames / 4);
    qInfo("resident after %d games: %lld KiB, after %d: %lld KiB", kWarmUpGames, afterWarmUp / 1024,
          kGames, afterAll / 1024);
    if (kSanitized) QSKIP("the sanitizers' allocator holds freed memory back; leaks are checked");
    QVERIFY(afterWarmUp > 0);
    QVERIFY2(afterAll - afterWarmUp <= kAllowedGrowth, "memory grows with every game");
  }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
