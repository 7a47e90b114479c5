// Writes the fuzzer's seed corpus into the folder given: small JPEGs and
// BMPs of every kind the game may be handed, so the fuzzer starts from
// files that reach deep into each decoder. The test fixtures come first;
// the BMP kinds Qt's writer never makes are put together by hand.

#include <QDir>
#include <QFile>
#include <cstdio>

#include "tests/support/bmp_bytes.h"
#include "tests/support/bmp_run_length.h"
#include "tests/support/jpeg_bytes.h"
#include "tests/support/picked_files.h"
#include "tests/support/picture_fixtures.h"

using namespace pellamy::test_support;

namespace {

constexpr QSize kSeedSize(12, 9);
// tools/fuzz runs with -max_len=65536; a longer seed would only be cut.
constexpr qsizetype kMaxSeedBytes = 65536;

// Run-length encoded rows, bottom-up: a run for each stretch of one
// colour, an end-of-line after each row and the end of the picture after
// the last.
QByteArray RunLengthBmp(const QImage& indexed, int bits) {
  QByteArray codes;
  for (int y = indexed.height() - 1; y >= 0; --y) {
    for (int x = 0; x < indexed.width();) {
      const int index = indexed.pixelIndex(x, y);
      int run = 1;
      while (x + run < indexed.width() && run < 255 && indexed.pixelIndex(x + run, y) == index) {
        ++run;
      }
      codes += Run(run, bits == 8 ? index : index << 4 | index);
      x += run;
    }
    codes += kEndOfLine;
  }
  return RunLengthFile(indexed.size(), bits, indexed.colorTable(), codes + kEndOfPicture);
}

QImage Indexed(const QImage& picture, int colours) {
  QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  indexed.setColorCount(colours);
  return indexed;
}

struct Seed {
  QString name;
  QByteArray bytes;
};

std::vector<Seed> HandMadeSeeds() {
  const QImage picture = BlocksPicture(kSeedSize, 3, 3);
  const QImage sixteen = Indexed(picture, 16);
  return {
      {"small.jpg", Encoded(picture, "jpeg")},
      {"small-progressive.jpg", Encoded(picture, "jpeg", true)},
      {"small-on-its-side.jpg", WithExif(Encoded(picture, "jpeg"), 8)},
      {"mono.bmp", Encoded(picture.convertToFormat(QImage::Format_Mono), "bmp")},
      {"sixteen-colours.bmp", Encoded(sixteen, "bmp")},
      {"with-alpha.bmp", Encoded(picture.convertToFormat(QImage::Format_ARGB32), "bmp")},
      {"top-down.bmp", TrueColourBmp(picture, 24, true)},
      {"os2.bmp", Os2Bmp(picture)},
      {"bitfields-565.bmp", BitFieldsBmp(picture, 16, {0xF800, 0x07E0, 0x001F, 0})},
      {"rle8.bmp", RunLengthBmp(Indexed(picture, 256), 8)},
      {"rle4.bmp", RunLengthBmp(sixteen, 4)},
  };
}

std::vector<Seed> AllSeeds() {
  std::vector<Seed> seeds = HandMadeSeeds();
  for (const auto& files : {GoodFiles(), BadFiles()}) {
    for (const PickedFile& file : files) {
      const std::optional<QByteArray> bytes = PlainFileBytes(file.contents);
      if (bytes && !bytes->isEmpty()) seeds.push_back({file.name, *bytes});
    }
  }
  return seeds;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) return 1;
  int written = 0;
  for (const Seed& seed : AllSeeds()) {
    if (seed.bytes.size() > kMaxSeedBytes) continue;
    QFile file(folder.filePath(QString(seed.name).replace('/', '_').replace(' ', '_')));
    if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) return 1;
    ++written;
  }
  std::printf("%d seeds in %s\n", written, argv[1]);
  return 0;
}
