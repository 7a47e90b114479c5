/*
 * Builds FileContents holding a lazy byte maker or a path maker; MakeAt prefers the bytes, else
 * runs make, and treats an empty one (a missing file) as made.
 */
#include "tests/support/picked_files.h"

#include "tests/support/fixture_file.h"

namespace pellamy::test_support {

FileContents Bytes(const QByteArray& bytes) {
  // The bytes are captured by value and returned on each call.
  return {.bytes = [bytes] { return bytes; }};
}

FileContents Bytes(std::function<QByteArray()> make) { return {.bytes = std::move(make)}; }

FileContents MadeBy(std::function<bool(const QString& path)> make) {
  return {.make = std::move(make)};
}

FileContents Nothing() { return {}; }

std::optional<QByteArray> PlainFileBytes(const FileContents& contents) {
  if (!contents.bytes) return std::nullopt;
  return contents.bytes();
}

bool MakeAt(const FileContents& contents, const QString& path) {
  if (contents.bytes) return WriteFile(path, contents.bytes());
  return !contents.make || contents.make(path);
}

}  // namespace pellamy::test_support
