#include "pictures/image_list.h"

#include <QFile>
#include <QStringList>

namespace pellamy {

void ImageList::Add(const QString& key, const QString& resourcePath) {
  entries_.push_back({key, resourcePath, {}});
}

QString ImageList::Key(int index) const { return entries_.at(index).key; }

QImage ImageList::Picture(int index) const {
  const Entry& entry = entries_.at(index);
  if (entry.picture.isNull()) entry.picture = QImage(entry.resourcePath);
  return entry.picture;
}

QStringList ImageList::MissingKeys() const {
  QStringList missing;
  for (const Entry& entry : entries_) {
    if (!QFile::exists(entry.resourcePath)) missing << entry.key;
  }
  return missing;
}

}  // namespace pellamy
