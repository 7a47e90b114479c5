#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pellamy {

// An ordered list of pictures with text keys, indexed from 0. Each picture is
// decoded from its resource the first time it is asked for, so pictures the
// player never chooses cost nothing.
class ImageList {
 public:
  void Add(const QString& key, const QString& resourcePath);

  int Count() const { return static_cast<int>(entries_.size()); }
  QString Key(int index) const;
  QImage Picture(int index) const;
  // The keys of the entries whose resource cannot be read.
  QStringList MissingKeys() const;

 private:
  struct Entry {
    QString key;
    QString resourcePath;
    mutable QImage picture;
  };
  std::vector<Entry> entries_;
};

}  // namespace pellamy
