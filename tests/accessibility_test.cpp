#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/click.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/opened_game.h"
#include "tests/support/test_random.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

using namespace pellamy;
using pellamy::test_support::Click;
using pellamy::test_support::Find;
using pellamy::test_support::FindButton;
using pellamy::test_support::kSolvedDeal;
using pellamy::test_support::OpenedGame;

namespace {

QString Said(QWidget* widget, QAccessible::Text what) {
  return QAccessible::queryAccessibleInterface(widget)->text(what);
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

  void theSettingsPreviewSaysWhichPictureItShows() {
    QTemporaryDir folder;
    QImage photo(60, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = folder.filePath("我的照片.jpg");
    QVERIFY(photo.save(path));

    OpenedGame game(kSolvedDeal);
    game.fakes.files.answers.push_back(path);
    SettingsDialog dialog(game.window.store(), game.fakes.services(), &game.window);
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
