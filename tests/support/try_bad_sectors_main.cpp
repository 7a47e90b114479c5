// Loads photos with a bad sector each, as bad_sector_test does but many
// more: every encoding (arithmetic-coded ones too) and kind of garbage, the sector at each tenth of
// the picture data, SEEDS seeds each (30 unless given). Prints, for each encoding and garbage, how
// many were refused, and how many loaded and how: looking like the whole photo (no pixel more than
// 30 levels off it), or visibly damaged. bench/run-bad-sectors runs it.
//   try-bad-sectors [SEEDS]
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "picture_loading/load_picture.h"
#include "tests/support/bad_sectors.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

constexpr QSize kNeeded(486, 702);
constexpr int kVisible = 30;  // summed over the channels

struct Tally {
  int refused = 0;
  int loadedIntact = 0;
  int loadedDamaged = 0;
};

QImage Loaded(const QByteArray& file) {
  LoadControl control;
  const PictureLoad load = DecodePicture(file, kNeeded, control);
  return load.failure ? QImage() : load.picture.convertToFormat(QImage::Format_RGB32);
}

bool VisiblyDifferent(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
              std::abs(qBlue(p) - qBlue(q)) >
          kVisible) {
        return true;
      }
    }
  }
  return false;
}

Tally Try(const QByteArray& photo, Garbage garbage, quint32 seeds) {
  const QImage whole = Loaded(photo);
  Tally tally;
  for (int tenth = 1; tenth <= 9; ++tenth) {
    for (quint32 seed = 1; seed <= seeds; ++seed) {
      const QImage loaded = Loaded(WithBadSector(photo, tenth / 10.0, garbage, seed));
      if (loaded.isNull()) {
        ++tally.refused;
      } else if (VisiblyDifferent(loaded, whole)) {
        ++tally.loadedDamaged;
      } else {
        ++tally.loadedIntact;
      }
    }
  }
  return tally;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const quint32 seeds = argc > 1 ? quint32(std::atoi(argv[1])) : 30;
  std::printf("%-20s %-20s %7s %8s %16s %17s\n", "encoding", "garbage", "tries", "refused",
              "loaded, intact", "loaded, damaged");
  std::vector<NamedEncoding> encodings = PhotoEncodings();
  for (const NamedEncoding& arithmetic : ArithmeticEncodings()) encodings.push_back(arithmetic);
  for (const auto& [name, encoding] : encodings) {
    const QByteArray photo = EncodeJpeg(PhotoScene(), encoding);
    for (const auto& [garbageName, garbage] :
         {std::pair{"random bytes", Garbage::kRandomBytes},
          std::pair{"random picture data", Garbage::kRandomPictureData}}) {
      const Tally tally = Try(photo, garbage, seeds);
      std::printf("%-20s %-20s %7u %8d %16d %17d\n", name, garbageName, 9 * seeds, tally.refused,
                  tally.loadedIntact, tally.loadedDamaged);
      std::fflush(stdout);
    }
  }
}
