#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>

#include "tests/support/bmp_bytes.h"
#include "tests/support/bmp_run_length.h"
#include "tests/support/endian_words.h"
#include "tests/support/jpeg_bytes.h"
#include "tests/support/jpeg_encoding.h"
#include "tests/support/picked_files.h"
#include "tests/support/picture_fixtures.h"

namespace pellamy::test_support {
namespace {

bool MakePipe(const QString& path) {
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A listening socket's file stays behind when the socket is closed.
bool MakeSocket(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (name.size() >= qsizetype(sizeof(address.sun_path))) return false;
  std::memcpy(address.sun_path, name.constData(), name.size());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(socket);
  return bound;
}

FileContents LinkTo(const QString& target) {
  return MadeBy([target](const QString& path) { return QFile::link(target, path); });
}

// Detail everywhere, as in a photo: its picture data is dense, where flat
// blocks would take a few bytes.
QImage NoisePicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  quint32 state = 12345;
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      state = state * 1664525 + 1013904223;
      row[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), state >> 24);
    }
  }
  return picture;
}

// Surgery on a JPEG's bytes.
qsizetype ScanDataStart(const QByteArray& jpeg) {
  const qsizetype scan = jpeg.indexOf("\xFF\xDA");
  return scan + 2 + qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
}
QByteArray WithoutPictureData(const QByteArray& jpeg) {
  return jpeg.left(ScanDataStart(jpeg)) + "\xFF\xD9";
}
QByteArray Overwritten(QByteArray bytes, qsizetype from, qsizetype to, char with) {
  std::memset(bytes.data() + from, with, to - from);
  return bytes;
}
// Bytes no segment accounts for, between the first segment and the second.
QByteArray WithStrayBytes(const QByteArray& jpeg, int count) {
  const qsizetype second = 4 + qFromBigEndian<quint16>(jpeg.constData() + 4);
  return jpeg.left(second) + QByteArray(count, '\0') + jpeg.mid(second);
}
// The first third of the file, then its end marker: the picture data
// ends early, as a decoder sees it.
QByteArray CutToAThird(const QByteArray& jpeg) {
  return jpeg.left(jpeg.size() / 3) + jpeg.right(2);
}
// Zero bytes before the end marker, as some encoders leave.
QByteArray PaddedBeforeTheEnd(const QByteArray& jpeg, int count) {
  return jpeg.chopped(2) + QByteArray(count, '\0') + jpeg.right(2);
}
// Zero bytes before each restart marker, as document scanners pad each
// stretch of picture data: from shortest to longest, over and over.
QByteArray PaddedBeforeRestarts(const QByteArray& jpeg, int shortest, int longest) {
  QByteArray padded = jpeg.left(ScanDataStart(jpeg));
  int next = shortest;
  for (qsizetype at = padded.size(); at < jpeg.size(); ++at) {
    const uchar byte = jpeg[at];
    const bool restart = at > 0 && uchar(jpeg[at - 1]) == 0xFF && byte >= 0xD0 && byte <= 0xD7;
    if (restart) {
      padded.insert(padded.size() - 1, QByteArray(next, '\0'));
      next = next + 337 > longest ? shortest : next + 337;
    }
    padded.append(char(byte));
  }
  return padded;
}
// The picture data from a third of the way to a half replaced by bytes
// that no Huffman table of a plain picture decodes for long.
QByteArray WithBadCodes(const QByteArray& jpeg) {
  return Overwritten(jpeg, jpeg.size() / 3, jpeg.size() / 2, '\xFE');
}
// The first refinement scan of the DC coefficients refining a bit above
// the one the scans before it left.
QByteArray WithInconsistentProgression(QByteArray jpeg) {
  for (qsizetype scan = jpeg.indexOf("\xFF\xDA"); scan >= 0;
       scan = jpeg.indexOf("\xFF\xDA", scan + 2)) {
    const int components = uchar(jpeg[scan + 4]);
    const qsizetype spectrum = scan + 5 + 2 * components;
    const bool dcRefinement = jpeg[spectrum] == 0 && (uchar(jpeg[spectrum + 2]) >> 4) > 0;
    if (dcRefinement) {
      jpeg[spectrum + 2] = char(uchar(jpeg[spectrum + 2]) + 0x11);
      return jpeg;
    }
  }
  qFatal("no DC refinement scan to spoil");
}

// A progressive greyscale frame of side x side with count scans, each
// with a single byte of picture data.
QByteArray ManyScans(int side, int count) {
  const QByteArray scan = ScanHeader(false, 1, 63) + QByteArray(1, '\x2A');
  return "\xFF\xD8" + FrameHeader(0xC2, QSize(side, side), false) + scan.repeated(count) +
         "\xFF\xD9";
}

// A PNG of 16 bits a channel whose header claims width x height, and a GIF
// of a single flat colour the same size.
QByteArray DeepPng(int side) {
  QImage deep(16, 16, QImage::Format_RGBA64);
  deep.fill(Qt::darkCyan);
  QByteArray png = Encoded(deep, "png");
  png.replace(16, 8, Big32(side) + Big32(side));  // the header's CRC no longer matters
  return png;
}
QByteArray FlatGif(int side) {
  return "GIF89a" + Little16(side) + Little16(side) + QByteArray("\x80\x00\x00", 3) +
         QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6) + "," + Little32(0) + Little16(side) +
         Little16(side) + QByteArray(1, '\0') + QByteArray("\x02\x02\x44\x01\x00;", 6);
}

// Run-length encoded, 8 bits a pixel, in white (colour 0) and blue.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;

// 16 x 16: the bottom rows blue, then half a row, then the end code: the
// rest is left out, and shows in the table's first colour.
QByteArray RunLengthWithSkips(bool ended) {
  const QByteArray data = (Run(16, 1) + kEndOfLine).repeated(8) + Run(8, 1) + kEndOfLine;
  return RunLengthFile(QSize(16, 16), 8, {kWhite, kBlue},
                       ended ? data + kEndOfPicture : data.left(data.size() / 2));
}
QImage HalfBlue() {
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(kWhite);
  for (int y = 8; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) picture.setPixel(x, y, kBlue);
  }
  picture.setPixel(8, 7, kBlue);  // half of the ninth row up is blue
  return picture;
}

// Bit fields of 11-11-10 and 7-18-7 bits for red, green and blue, from the
// top bit down.
const BmpMasks kMasks111110{0xFFE00000, 0x001FFC00, 0x000003FF, 0};
const BmpMasks kMasks7187{0xFE000000, 0x01FFFF80, 0x0000007F, 0};

// Every refinement a scan script can make, component by component: each
// coefficient's top bits first, then one bit a scan.
std::vector<JpegScanScript> RefinementScans() {
  std::vector<JpegScanScript> scans{{{0, 1, 2}, 0, 0, 0, 0}};
  for (int component = 0; component < 3; ++component) {
    scans.push_back({{component}, 1, 63, 0, 10});
    for (int bit = 10; bit > 0; --bit) scans.push_back({{component}, 1, 63, bit, bit - 1});
  }
  return scans;
}

void Progressive(JpegEncoding& encoding) { encoding.progressive = true; }
void FullColour(JpegEncoding& encoding) { encoding.lumaSampling = {1, 1}; }
void Densest(JpegEncoding& encoding) {
  encoding.lumaSampling = {1, 1};
  encoding.quality = 100;
}
void DensestArithmetic(JpegEncoding& encoding) {
  Densest(encoding);
  encoding.arithmetic = true;
}
void EveryRefinement(JpegEncoding& encoding) {
  encoding.lumaSampling = {1, 1};
  encoding.scans = RefinementScans();
}

// A picture with a photo's detail, written as adjust says.
QByteArray CostlyJpeg(QSize size, void (*adjust)(JpegEncoding&)) {
  JpegEncoding encoding;
  adjust(encoding);
  return EncodeJpeg(NoisePicture(size), encoding);
}

}  // namespace

std::vector<PickedFile> HostileFiles(HostileScale scale) {
  const bool full = scale == HostileScale::kFull;
  const QByteArray photo =
      Encoded(NoisePicture(full ? QSize(2000, 1500) : QSize(320, 240)), "jpeg");
  const QImage blocksOfNine = BlocksPicture(full ? QSize(2000, 1500) : QSize(320, 240), 3, 3);
  const QByteArray strayPhoto = WithStrayBytes(photo, 1);
  const QImage blocks = BlocksPicture(QSize(60, 90), 2, 2);
  const QSize trueColour = full ? QSize(8000, 8000) : blocks.size();
  const QByteArray os2 = Os2Bmp(blocks);
  const std::optional<LoadFailure> loads;
  using enum LoadFailure;
  return {
      {"named pipe", "x.jpg", MadeBy(MakePipe), kNotAFile, {}},
      {"socket", "x.jpg", MadeBy(MakeSocket), kNotAFile, {}},
      {"link to a device", "urandom.jpg", LinkTo("/dev/urandom"), kNotAFile, {}},
      {"link to a system file", "environ.jpg", LinkTo("/proc/self/environ"), kNotAFile, {}},
      {"folder",
       "album.jpg",
       MadeBy([](const QString& path) { return QDir().mkdir(path); }),
       kNotAFile,
       {}},
      {"photo with fill bytes before its first marker",
       "fill.jpg",
       Bytes([=] { return AfterStart(photo, QByteArray(full ? 20'000'000 : 1'000'000, '\xFF')); }),
       kDamaged,
       {}},
      {"photo with a few fill bytes",
       "some-fill.jpg",
       Bytes([=] { return AfterStart(photo, QByteArray(1000, '\xFF')); }),
       loads,
       {}},
      {"progressive frame of 8000 x 8000 with empty scans",
       "scans.jpg",
       Bytes([=] { return ManyScans(8000, full ? 30'000 : 1000); }),
       kDamaged,
       {}},
      {"photo with a quarter of a million empty comments",
       "comments.jpg",
       Bytes([=] { return AfterStart(photo, Segment(0xFE, {}).repeated(250'000)); }),
       kDamaged,
       {}},
      {"photo with megabytes of comments",
       "long-comments.jpg",
       Bytes([=] {
         return AfterStart(photo,
                           Segment(0xFE, QByteArray(65'000, 'c')).repeated(full ? 4600 : 260));
       }),
       kDamaged,
       {}},
      {"photo with megabytes of EXIF segments",
       "exif.jpg",
       Bytes([=] {
         return AfterStart(
             photo, Segment(0xE1, "Exif" + QByteArray(65'000, '\0')).repeated(full ? 4600 : 260));
       }),
       kDamaged,
       {}},
      {"16-bit PNG of 8000 x 8000 named .jpg",
       "deep.jpg",
       Bytes([=] { return DeepPng(8000); }),
       kNotAPicture,
       {}},
      {"GIF of 8000 x 8000 named .jpg",
       "flat.jpg",
       Bytes([=] { return FlatGif(8000); }),
       kNotAPicture,
       {}},
      {"run-length BMP of a 3-pixel column",
       "column.bmp",
       Bytes([=] { return RunLengthColumn(full ? 21'333'333 : 30'000); }),
       loads,
       {}},
      // Its end fills the rows left a row of blocks at a time, not a row.
      {"run-length BMP of a 3-pixel column two billion rows high",
       "tall-column.bmp",
       Bytes([=] { return RunLengthColumn(2'000'000'000); }),
       loads,
       {}},
      {"32-bit BMP", "deep.bmp",
       Bytes([=] { return TrueColourBmp(BlocksPicture(trueColour, 3, 3), 32); }), loads,
       BlocksPicture(QSize(60, 90), 3, 3)},
      {"top-down BMP", "top-down.bmp", Bytes([=] { return TrueColourBmp(blocks, 24, true); }),
       loads, blocks},
      {"run-length BMP with skipped pixels", "skips.bmp",
       Bytes([=] { return RunLengthWithSkips(true); }), loads, HalfBlue()},
      {"photo with its middle half zeroed",
       "zeroed.jpg",
       Bytes([=] { return Overwritten(photo, photo.size() / 4, photo.size() * 3 / 4, '\0'); }),
       kDamaged,
       {}},
      {"photo with a stretch of bad codes",
       "bad-codes.jpg",
       Bytes([=] { return Overwritten(photo, photo.size() / 3, photo.size() / 2, '\xFE'); }),
       kDamaged,
       {}},
      {"JPEG with headers and no picture data",
       "no-data.jpg",
       Bytes([=] { return WithoutPictureData(photo); }),
       kDamaged,
       {}},
      {"photo with stray bytes between segments",
       "stray.jpg",
       Bytes([=] { return WithStrayBytes(photo, 3); }),
       loads,
       {}},
      {"OS/2 BMP cut short",
       "os2-cut.bmp",
       Bytes([=] { return os2.left(os2.size() / 2); }),
       kDamaged,
       {}},
      {"OS/2 BMP", "os2.bmp", Bytes([=] { return os2; }), loads, blocks},
      {"run-length BMP cut short",
       "run-length-cut.bmp",
       Bytes([=] { return RunLengthWithSkips(false); }),
       kDamaged,
       {}},
      {"BMP claiming 2147483647 x 3 in 64 bytes of pixels",
       "wide.bmp",
       Bytes([=] { return BmpFile(WindowsHeader(2147483647, 3, 24), {}, QByteArray(64, '\0')); }),
       kDamaged,
       {}},
      {"scanner JPEG padded before its restart markers",
       "scan.jpg",
       Bytes([=] {
         JpegEncoding scanner;
         scanner.colours = JpegEncoding::Colours::kGrey;
         scanner.restartRows = 1;
         const QImage page = NoisePicture(full ? QSize(1744, 2464) : QSize(320, 480));
         return PaddedBeforeRestarts(EncodeJpeg(page, scanner), 585, 2634);
       }),
       loads,
       {}},
      {"photo with 100 zero bytes before its end marker",
       "pad-100.jpg",
       Bytes([=] { return PaddedBeforeTheEnd(photo, 100); }),
       loads,
       {}},
      {"photo with 4096 zero bytes before its end marker",
       "pad-4096.jpg",
       Bytes([=] { return PaddedBeforeTheEnd(photo, 4096); }),
       loads,
       {}},
      {"photo with 200 zero bytes before a header segment",
       "pad-header.jpg",
       Bytes([=] { return WithStrayBytes(photo, 200); }),
       loads,
       {}},
      {"stray byte, then cut short",
       "stray-cut.jpg",
       Bytes([=] { return CutToAThird(strayPhoto); }),
       kDamaged,
       {},
       0.5},
      {"stray byte, then a zeroed stretch",
       "stray-zeroed.jpg",
       Bytes([=] {
         return Overwritten(strayPhoto, strayPhoto.size() / 4, strayPhoto.size() * 3 / 4, '\0');
       }),
       kDamaged,
       {},
       0.9},
      {"stray byte, then bad Huffman codes",
       "stray-bad-codes.jpg",
       Bytes([=] {
         JpegEncoding tight;
         tight.optimizedTables = true;
         return WithBadCodes(WithStrayBytes(EncodeJpeg(blocksOfNine, tight), 1));
       }),
       kDamaged,
       {},
       0.6},
      {"stray byte, then an inconsistent progression",
       "stray-progression.jpg",
       Bytes([=] {
         JpegEncoding progressive;
         progressive.progressive = true;
         return WithInconsistentProgression(
             WithStrayBytes(EncodeJpeg(NoisePicture(blocksOfNine.size()), progressive), 1));
       }),
       kDamaged,
       {},
       0.9},
      {"arithmetic-coded photo cut to a third",
       "arithmetic-cut.jpg",
       Bytes([=] {
         JpegEncoding arithmetic;
         arithmetic.arithmetic = true;
         const QByteArray file = EncodeJpeg(NoisePicture(blocksOfNine.size()), arithmetic);
         return file.left(file.size() / 3);
       }),
       kDamaged,
       {},
       0.5},
      {"progressive arithmetic-coded 7800 x 7800 with every refinement scan",
       "refined.jpg",
       Bytes([=] {
         JpegEncoding refined;
         refined.arithmetic = true;
         refined.lumaSampling = {1, 1};
         refined.scans = RefinementScans();
         QImage flat(full ? QSize(7800, 7800) : QSize(400, 400), QImage::Format_RGB32);
         flat.fill(QColor(90, 140, 200));
         return EncodeJpeg(flat, refined);
       }),
       loads,
       {}},
      // Its decoded size does not fit in 64 bits.
      {"top-down BMP claiming 2147483647 x 2147483647",
       "vast.bmp",
       Bytes([=] {
         return BmpFile(WindowsHeader(2147483647, -2147483647, 32), {}, QByteArray(64, '\0'));
       }),
       kTooLarge,
       {}},
      {"32-bit BMP with 11-11-10 bit fields", "bits-11-11-10.bmp",
       Bytes([=] { return BitFieldsBmp(blocks, 32, kMasks111110); }), loads, blocks},
      {"32-bit BMP with 7-18-7 bit fields", "bits-7-18-7.bmp",
       Bytes([=] { return BitFieldsBmp(blocks, 32, kMasks7187); }), loads, blocks},
      // The costliest files to decode that are still pictures a player may
      // have: at full size they take seconds, with the progress shown, and
      // load.
      {"48-megapixel progressive photo",
       "progressive-48mp.jpg",
       Bytes([=] { return CostlyJpeg(full ? QSize(8000, 6000) : QSize(400, 300), Progressive); }),
       loads,
       {}},
      {"8000 x 8000 photo with full-resolution colour and 16 MiB of comments",
       "comments-64mp.jpg",
       Bytes([=] {
         const QByteArray comments =
             Segment(0xFE, QByteArray(65'533, 'c')).repeated(full ? 256 : 8);
         return AfterStart(CostlyJpeg(full ? QSize(8000, 8000) : QSize(400, 400), FullColour),
                           comments);
       }),
       loads,
       {}},
      {"8000 x 8000 photo with full-resolution colour at the highest quality",
       "dense-64mp.jpg",
       Bytes([=] { return CostlyJpeg(full ? QSize(8000, 8000) : QSize(400, 400), Densest); }),
       loads,
       {}},
      {"arithmetic-coded 7800 x 7800 photo at the highest quality",
       "dense-arithmetic.jpg",
       Bytes([=] {
         return CostlyJpeg(full ? QSize(7800, 7800) : QSize(400, 400), DensestArithmetic);
       }),
       loads,
       {}},
      {"progressive 7800 x 7800 with every refinement scan",
       "refined-huffman.jpg",
       Bytes(
           [=] { return CostlyJpeg(full ? QSize(7800, 7800) : QSize(400, 400), EveryRefinement); }),
       loads,
       {}},
  };
}

}  // namespace pellamy::test_support
