#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "picture_reader/load_failure.h"

namespace pellamy::test_support {

// What stands at the path a player picks: a plain file of bytes, something
// else made there, or nothing at all.
struct FileContents {
  // A plain file's bytes, made only when asked for: some run to hundreds
  // of megabytes.
  std::function<QByteArray()> bytes{};
  // Makes something that is not a plain file at the path (a pipe, a socket,
  // a link, a folder); false if it could not.
  std::function<bool(const QString& path)> make{};
};

// A plain file of these bytes, or of the bytes make makes when asked.
FileContents Bytes(const QByteArray& bytes);
FileContents Bytes(std::function<QByteArray()> make);
// Whatever make makes at the path.
FileContents MadeBy(std::function<bool(const QString& path)> make);
// Nothing at the path: a file that is missing.
FileContents Nothing();

// A plain file's bytes; none for anything else.
std::optional<QByteArray> PlainFileBytes(const FileContents& contents);

// Makes the contents at the path, a plain file with the folders on the way;
// false if it could not. Nothing is made for a missing file.
bool MakeAt(const FileContents& contents, const QString& path);

// A file a player may pick, and what loading it must give.
struct PickedFile {
  const char* name = "";  // what it is
  QString fileName;       // may name sub-folders
  FileContents contents;
  std::optional<LoadFailure> refusal;  // none: it loads
  QImage shows{};                      // when it loads and this is set, the picture it must show
  // How much of the load may be done (LoadControl::Done) when it ends: a
  // file refused at the first sign of damage is not decoded to its end.
  double mostWorkDone = 1;
};

// Pictures in every kind of file the game reads, each showing a picture
// small enough to load whole.
std::vector<PickedFile> GoodFiles();

// Files that are no picture, or a damaged or oversized one, each refused.
std::vector<PickedFile> BadFiles();

// Files an unlucky or hostile player may pick: pipes, devices, absurd
// JPEGs, huge claims and odd BMPs. Unit tests take them small; the
// benchmark takes them at full size (tens to hundreds of megabytes), where
// their time and memory show. A file whose picture grows with the scale says
// what it shows at the small scale only.
enum class HostileScale { kSmall, kFull };
std::vector<PickedFile> HostileFiles(HostileScale scale);

}  // namespace pellamy::test_support
