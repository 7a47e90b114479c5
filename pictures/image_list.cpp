#include "pictures/image_list.h"

#include <algorithm>

namespace pellamy {
namespace {

// Reads the drawings' sizes smallest first, and only until one is large
// enough, so a screen that the smallest drawing suits reads no other.
const ImageResource& SmallestCovering(const std::vector<ImageResource>& drawings,
                                      QSize pixelsNeeded) {
  const auto covering = std::find_if(drawings.begin(), drawings.end(), [&](const auto& drawing) {
    const QSize size = drawing.Size();
    return size.width() >= pixelsNeeded.width() && size.height() >= pixelsNeeded.height();
  });
  return covering == drawings.end() ? drawings.back() : *covering;
}

}  // namespace

void ImageList::Add(const QString& key, const QStringList& drawingPaths) {
  entries_.push_back({key, std::vector<ImageResource>(drawingPaths.begin(), drawingPaths.end())});
}

QString ImageList::Key(int index) const { return entries_.at(index).key; }

QImage ImageList::Picture(int index, QSize pixelsNeeded) const {
  return SmallestCovering(entries_.at(index).drawings, pixelsNeeded).Picture();
}

QStringList ImageList::MissingKeys() const {
  QStringList missing;
  for (const Entry& entry : entries_) {
    if (!entry.drawings.front().Exists()) missing << entry.key;
  }
  return missing;
}

}  // namespace pellamy
