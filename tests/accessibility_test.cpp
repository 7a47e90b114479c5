#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_services.h"
#include "find_button.h"
#include "test_random.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/set_game.h"

using namespace pellamy;
using pellamy::testing::CyclingRandom;
using pellamy::testing::FakeServices;
using pellamy::testing::kSolvedDeal;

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
    CyclingRandom random(kSolvedDeal);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    QCOMPARE(Said(window.ImageElement(cell), QAccessible::Name), name);
    QCOMPARE(Said(window.DispImage(), QAccessible::Name), QString("整幅图画预览"));
  }

  // Descriptions follow the pieces through a move, the win and a new deal.
  void descriptionsFollowEveryMoveAndDeal() {
    CyclingRandom random(kSolvedDeal);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    QCOMPARE(Said(window.ImageElement(8), QAccessible::Description), QString("图块 1"));
    QCOMPARE(Said(window.ImageElement(9), QAccessible::Description), QString("空格"));

    QTest::mouseClick(window.ImageElement(0), Qt::LeftButton);
    QCOMPARE(Said(window.ImageElement(0), QAccessible::Description), QString("空格"));
    QCOMPARE(Said(window.ImageElement(9), QAccessible::Description), QString("图块 9"));

    QTest::mouseClick(window.ImageElement(9), Qt::LeftButton);
    QCOMPARE(Said(window.ImageElement(0), QAccessible::Description), QString("图块 9，拼图已完成"));
    QCOMPARE(Said(window.ImageElement(9), QAccessible::Description), QString("空格，拼图已完成"));

    testing::FindButton(window, "新游戏(&S)")->click();
    QCOMPARE(Said(window.ImageElement(0), QAccessible::Description), QString("图块 9"));
  }

  void theSettingsPreviewSaysWhichPictureItShows() {
    QTemporaryDir folder;
    QImage photo(60, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = folder.filePath("我的照片.jpg");
    QVERIFY(photo.save(path));

    CyclingRandom random(kSolvedDeal);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    fakes.files.answers.push_back(path);
    setGame dialog(window.store(), fakes.services(), &window);
    auto* preview = dialog.findChild<ImageView*>("DispImage");
    QCOMPARE(Said(preview, QAccessible::Name), QString("图片预览"));
    QCOMPARE(Said(preview, QAccessible::Description), QString("内置图片 VeskamornA"));

    dialog.findChild<QCheckBox*>("Checkload")->click();
    QCOMPARE(Said(preview, QAccessible::Description), QString("还没有载入图片"));
    dialog.findChild<QPushButton*>("cmnLP")->click();
    QCOMPARE(Said(preview, QAccessible::Description), QString("载入的图片：我的照片.jpg"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
