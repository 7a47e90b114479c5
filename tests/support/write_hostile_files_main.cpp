// Makes the loader's hostile files at the sizes players met them (about
// 900 MB in all) in FOLDER, leaving any already there, and writes
// FOLDER/outcomes.tsv: for each, its file name, what loading it must give
// ("loads" or the reason it is refused) and what it is. bench/run-hostile
// measures them.
//   write-hostile-files FOLDER
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "tests/support/picked_files.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

bool Made(const PickedFile& file, const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink() || MakeAt(file.contents, path);
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // some files are drawn with Qt's painter
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QFile outcomes(folder.filePath("outcomes.tsv"));
  if (!outcomes.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QTextStream out(&outcomes);
  int index = 0;
  for (const PickedFile& file : HostileFiles(HostileScale::kFull)) {
    // Numbered: the pipe and the socket share a name.
    const QString name = QStringLiteral("%1-%2").arg(++index).arg(file.fileName);
    if (!Made(file, folder.filePath(name))) {
      std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.filePath(name)));
      return 1;
    }
    out << name << '\t' << (file.refusal ? LoadFailureName(*file.refusal) : "loads") << '\t'
        << file.name << '\n';
  }
  return 0;
}
