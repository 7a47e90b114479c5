#include "platform/file_dialog_places.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QListView>
#include <QStandardPaths>
#include <QUrl>

namespace pellamy {
namespace {

struct Place {
  QStandardPaths::StandardLocation location;
  const char* name;
};

constexpr Place kPlaces[] = {
    {QStandardPaths::HomeLocation, "主文件夹"},
    {QStandardPaths::DesktopLocation, "桌面"},
    {QStandardPaths::PicturesLocation, "图片"},
    {QStandardPaths::DownloadLocation, "下载"},
};

// The places whose folders exist, by path. A desktop that has no Desktop
// or Downloads folder of its own may point it at home, which is listed once.
QList<std::pair<QString, QString>> ExistingPlaces() {
  QList<std::pair<QString, QString>> places;
  QStringList paths;
  for (const Place& place : kPlaces) {
    const QString path = QDir::cleanPath(QStandardPaths::writableLocation(place.location));
    if (!QDir(path).exists() || paths.contains(path)) continue;
    paths << path;
    places.emplaceBack(path, QString::fromUtf8(place.name));
  }
  return places;
}

// The side bar names each place after its folder, and names it again each
// time the folder's details come in; this keeps the Chinese names. Each
// entry's tooltip is its folder's path.
void KeepNames(QAbstractItemModel& bar, const QHash<QString, QString>& names) {
  const auto rename = [&bar, names](const QModelIndex& first, const QModelIndex& last) {
    for (int row = first.row(); row <= last.row(); ++row) {
      const QModelIndex entry = bar.index(row, 0);
      const QString name = names.value(entry.data(Qt::ToolTipRole).toString());
      if (!name.isEmpty() && entry.data().toString() != name) bar.setData(entry, name);
    }
  };
  QObject::connect(&bar, &QAbstractItemModel::dataChanged, &bar, rename);
  rename(bar.index(0, 0), bar.index(bar.rowCount() - 1, 0));
}

}  // namespace

void ShowPicturePlaces(QFileDialog& dialog) {
  QList<QUrl> urls;
  QHash<QString, QString> names;
  for (const auto& [path, name] : ExistingPlaces()) {
    urls << QUrl::fromLocalFile(path);
    names.insert(path, name);
  }
  dialog.setSidebarUrls(urls);
  if (auto* bar = dialog.findChild<QListView*>("sidebar")) KeepNames(*bar->model(), names);
}

}  // namespace pellamy
