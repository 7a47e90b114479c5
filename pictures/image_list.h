#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "pictures/image_resource.h"

namespace pellamy {

// An ordered list of pictures with text keys, indexed from 0. A picture may
// come drawn at several sizes, one resource each, and a view takes the
// smallest drawing that fills it without enlarging. Each drawing is decoded
// the first time it is asked for, so pictures the player never chooses, and
// drawings no screen needs, cost nothing.
class ImageList {
 public:
  // drawingPaths: the resources of the same picture drawn ever larger,
  // smallest first; at least one.
  void Add(const QString& key, const QStringList& drawingPaths);

  int Count() const { return static_cast<int>(entries_.size()); }
  QString Key(int index) const;
  // Picture index's smallest drawing at least pixelsNeeded wide and high,
  // or its largest when none is that large. With no size, the smallest.
  QImage Picture(int index, QSize pixelsNeeded = {}) const;
  // The keys of the entries whose smallest drawing cannot be read. Only that
  // one is looked up: finding a resource reads the start of its data, and a
  // screen of the usual density never needs the larger drawings, which a
  // build bundles with the smallest from one list.
  QStringList MissingKeys() const;

 private:
  struct Entry {
    QString key;
    std::vector<ImageResource> drawings;
  };
  std::vector<Entry> entries_;
};

}  // namespace pellamy
