#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "picture_reader/load_failure.h"

namespace pellamy::testing {

// Files an unlucky or hostile player may pick, each made on the spot, and
// what the loader must make of it.
struct HostileFile {
  const char* name;
  QString fileName;
  // Makes the file (or pipe, socket, link, folder) at the path; false if
  // it could not.
  std::function<bool(const QString& path)> make;
  std::optional<LoadFailure> refusal;  // none: it loads
  QImage shows;                        // when it loads and this is set, the picture it must show
  // How much of the load may be done (LoadControl::Done) when it ends: a
  // file refused at the first sign of damage is not decoded to its end.
  double mostWorkDone = 1;
};

// Unit tests take the files small; the benchmark takes them as large as
// players were seen to meet them (tens to hundreds of megabytes).
enum class HostileScale { kSmall, kFull };

std::vector<HostileFile> HostileFiles(HostileScale scale);

}  // namespace pellamy::testing
