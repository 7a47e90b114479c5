/*
 * Keeps keyed image resources, numbered from one, and loads each picture from its resource on
 * first request, caching it.
 */
#include "platform/image_list.h"

namespace pellamy {

void ImageList::Add(const QString& key, const QString& resourcePath) {
  entries_.push_back({key, resourcePath, {}});
}

QString ImageList::Key(int n) const { return entries_.at(n - 1).key; }

QImage ImageList::ListImages(int n) const {
  const Entry& entry = entries_.at(n - 1);
  // A null picture means not yet loaded; a resource that fails to load stays null and is tried
  // again on each call.
  if (entry.picture.isNull()) entry.picture = QImage(entry.resourcePath);
  return entry.picture;
}

}  // namespace pellamy
