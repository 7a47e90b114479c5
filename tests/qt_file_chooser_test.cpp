#include "platform/qt_file_chooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/chinese_ui.h"
#include "tests/support/while_modal.h"
#include "ui/picture_file_filters.h"

using namespace pellamy;
using pellamy::testing::WhileModal;

namespace {

// What the chooser returns for a dialog the steps act on.
QString Choose(QtFileChooser& chooser, const std::function<void(QFileDialog&)>& steps) {
  const WhileModal<QFileDialog> whileOpen(steps);
  return chooser.ChooseFile(nullptr, QStringLiteral("请选择游戏图片"), PictureFileFilters());
}

// The names the dialog lists in its current folder.
QStringList Listed(const QFileDialog& dialog) {
  const auto* model = dialog.findChild<QFileSystemModel*>();
  const QModelIndex folder = model->index(dialog.directory().absolutePath());
  QStringList names;
  for (int row = 0; row < model->rowCount(folder); ++row) {
    names << model->fileName(model->index(row, 0, folder));
  }
  names.sort();
  return names;
}

}  // namespace

class QtFileChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallChineseUi(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    for (const char* name : {"IMG_0001.JPG", "photo.jpeg", "holiday.Jpg", "old.jpe", "SCAN.BMP",
                             "paint.bmp", "notes.txt", "clip.mp4", "jpg", "photo.jpg.txt"}) {
      QFile file(folder_.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
  }

  // The two types read exactly as the game names them, the dialog's own
  // texts are Chinese, and each type lists its files whatever the case of
  // their extensions.
  void listsPicturesByTypeWhateverTheCase() {
    const QString chosen = Choose(chooser_, [&](QFileDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("请选择游戏图片"));
      const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
      QCOMPARE(types->count(), 2);
      QCOMPARE(types->itemText(0), QString("JPEG文件(*.jpg)"));
      QCOMPARE(types->itemText(1), QString("BMP文件(*.bmp)"));
      const auto* buttons = dialog.findChild<QDialogButtonBox*>();
      QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QString("打开(&O)"));

      dialog.setDirectory(folder_.path());
      QTRY_COMPARE(Listed(dialog),
                   QStringList({"IMG_0001.JPG", "holiday.Jpg", "old.jpe", "photo.jpeg"}));
      dialog.selectNameFilter(dialog.nameFilters().at(1));
      QTRY_COMPARE(Listed(dialog), QStringList({"SCAN.BMP", "paint.bmp"}));
    });
    QCOMPARE(chosen, QString());
  }

  // The chosen file's path comes back, and the next dialog opens in its folder.
  void returnsTheChosenFileAndStartsThereNextTime() {
    const QString photo = folder_.filePath("IMG_0001.JPG");
    const QString chosen = Choose(chooser_, [&](QFileDialog& dialog) {
      dialog.selectFile(photo);
      dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    QCOMPARE(chosen, photo);
    const QString cancelled = Choose(chooser_, [&](QFileDialog& dialog) {
      QCOMPARE(dialog.directory().absolutePath(), folder_.path());
    });
    QCOMPARE(cancelled, QString());
  }

 private:
  QTemporaryDir folder_;
  QtFileChooser chooser_;
};

QTEST_MAIN(QtFileChooserTest)
#include "qt_file_chooser_test.moc"
