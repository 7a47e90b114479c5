#include "platform/qt_file_chooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "platform/chinese_ui.h"
#include "tests/support/while_modal.h"
#include "ui/picture_file_filters.h"

using namespace pellamy;
using pellamy::test_support::WhileModal;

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

// The width a column's widest entry needs (public on the views' base).
int WidestEntry(const QAbstractItemView& view, int column) {
  return view.sizeHintForColumn(column);
}

// The side bar's entries as "name=folder", the folder relative to home.
QStringList SideBar(const QFileDialog& dialog, const QDir& home) {
  const QAbstractItemModel* bar = dialog.findChild<QListView*>("sidebar")->model();
  QStringList places;
  for (int row = 0; row < bar->rowCount(); ++row) {
    const QString folder = dialog.sidebarUrls().at(row).toLocalFile();
    places << bar->index(row, 0).data().toString() + '=' + home.relativeFilePath(folder);
  }
  return places;
}

// A home folder of its own for one test, with the desktop's folder names
// read from user-dirs.dirs there; HOME goes back when it ends.
class FreshHome {
 public:
  FreshHome(const QStringList& folders, const QString& userDirs)
      : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
    for (const QString& folder : folders) QDir(home_.path()).mkpath(folder);
    QDir(home_.path()).mkpath(".config");
    QFile dirs(home_.filePath(".config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly)) dirs.write(userDirs.toUtf8());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
  }
  ~FreshHome() {
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
  }
  QDir Dir() const { return QDir(home_.path()); }

 private:
  QTemporaryDir home_;
  QByteArray savedHome_;
  QByteArray savedConfig_;
};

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

  // The side bar lists home, Desktop, Pictures and Downloads in that order
  // under their Chinese names, only those that exist, and home once when
  // the desktop points one of the others at it. The names stay once the
  // dialog has read the folders' details.
  void sideBarListsThePlacesThatExist_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("userDirs");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("all four") << QStringList{"Desktop", "Pictures", "Downloads"} << ""
                              << QStringList{"主文件夹=.", "桌面=Desktop", "图片=Pictures",
                                             "下载=Downloads"};
    QTest::newRow("pictures only")
        << QStringList{"Pictures"} << "" << QStringList{"主文件夹=.", "图片=Pictures"};
    QTest::newRow("desktop is home, downloads renamed")
        << QStringList{"Pictures", "下载"}
        << "XDG_DESKTOP_DIR=\"$HOME/\"\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\n"
        << QStringList{"主文件夹=.", "图片=Pictures", "下载=下载"};
  }

  void sideBarListsThePlacesThatExist() {
    QFETCH(QStringList, folders);
    QFETCH(QString, userDirs);
    QFETCH(QStringList, places);
    const FreshHome home(folders, userDirs);
    QtFileChooser chooser;
    Choose(chooser, [&](QFileDialog& dialog) {
      QCOMPARE(SideBar(dialog, home.Dir()), places);
      dialog.setDirectory(home.Dir());
      QTRY_VERIFY(!Listed(dialog).isEmpty());
      QTest::qWait(200);
      QCOMPARE(SideBar(dialog, home.Dir()), places);
    });
  }

  // The dialog opens on its detailed list, wide enough that every file's
  // name, size and date show in full, with no column cut off at the right.
  void opensWideEnoughForNameSizeAndDate() {
    QTemporaryDir photos;
    for (const auto& [name, bytes] :
         {std::pair{"IMG_20260704_183012.jpg", 4'718'592}, std::pair{"a.jpg", 999}}) {
      QFile file(photos.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(bytes));
    }
    Choose(chooser_, [&](QFileDialog& dialog) {
      dialog.setDirectory(photos.path());
      QTRY_COMPARE(Listed(dialog).size(), 2);
      QCOMPARE(dialog.viewMode(), QFileDialog::Detail);
      const auto* list = dialog.findChild<QTreeView*>("treeView");
      QVERIFY(list->isVisible());
      const QHeaderView* header = list->header();
      for (const int column : {0, 1, 3}) {
        QVERIFY(!header->isSectionHidden(column));
        QVERIFY2(header->sectionSize(column) >= WidestEntry(*list, column),
                 qPrintable(QString("column %1").arg(column)));
        QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
      }
      QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    });
  }

  // Sizes and dates read in Chinese, like the rest of the dialog, under a
  // system locale that is not (the test runs under C.UTF-8).
  void writesSizesAndDatesInChinese() {
    QCOMPARE_NE(QLocale::system().language(), QLocale::Chinese);
    QTemporaryDir photos;
    const QDateTime taken(QDate(2026, 12, 13), QTime(15, 16, 20));
    QFile photo(photos.filePath("a.jpg"));
    QVERIFY(photo.open(QIODevice::WriteOnly));
    QVERIFY(photo.resize(4'718'592));
    QVERIFY(photo.setFileTime(taken, QFileDevice::FileModificationTime));
    photo.close();
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    Choose(chooser_, [&](QFileDialog& dialog) {
      dialog.setDirectory(photos.path());
      QTRY_COMPARE(Listed(dialog).size(), 1);
      const auto* list = dialog.findChild<QTreeView*>("treeView");
      const QModelIndex name = list->model()->index(0, 0, list->rootIndex());
      QCOMPARE(name.siblingAtColumn(1).data().toString(), chinese.formattedDataSize(4'718'592));
      QCOMPARE(name.siblingAtColumn(3).data().toString(),
               chinese.toString(taken, QLocale::ShortFormat));
    });
  }

 private:
  QTemporaryDir folder_;
  QtFileChooser chooser_;
};

QTEST_MAIN(QtFileChooserTest)
#include "qt_file_chooser_test.moc"
