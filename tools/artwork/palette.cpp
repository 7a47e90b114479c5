/*
 * Builds the two fixed icon palettes and maps images onto a palette. ReduceToPalette sends each
 * pixel below half alpha to the given transparent index. Every other pixel goes to the fully
 * opaque entry with the smallest weighted distance.
 */
#include "palette.h"

#include <limits>

namespace artwork {
namespace {

// Squared distance weighted roughly by how sensitive the eye is to each channel.
int ColourDistance(QRgb a, QRgb b) {
  const int red = qRed(a) - qRed(b);
  const int green = qGreen(a) - qGreen(b);
  const int blue = qBlue(a) - qBlue(b);
  // Green weighs most: a difference of 10 in green alone gives 400, in red 300 and in blue 200.
  return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

int NearestOpaqueEntry(QRgb colour, const QList<QRgb>& palette) {
  // Strict < keeps the earliest of equally near entries. If no entry is opaque, index 0 is
  // returned.
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int index = 0; index < palette.size(); ++index) {
    if (qAlpha(palette[index]) != 255) continue;
    const int distance = ColourDistance(colour, palette[index]);
    if (distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

QList<QRgb> VgaPalette() {
  return {qRgb(0, 0, 0),     qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
          qRgb(170, 0, 0),   qRgb(170, 0, 170),  qRgb(170, 85, 0),   qRgb(170, 170, 170),
          qRgb(85, 85, 85),  qRgb(85, 85, 255),  qRgb(85, 255, 85),  qRgb(85, 255, 255),
          qRgb(255, 85, 85), qRgb(255, 85, 255), qRgb(255, 255, 85), qRgb(255, 255, 255)};
}

QList<QRgb> ColourCubePalette() {
  constexpr int kLevels = 6;
  // 255 / 5 = 51, so the levels are 0, 51, ..., 255.
  constexpr int kLevelStep = 255 / (kLevels - 1);
  // 256 - 216 = 40 greys.
  constexpr int kGreys = 256 - kLevels * kLevels * kLevels;
  QList<QRgb> palette;
  for (int red = 0; red < kLevels; ++red)
    for (int green = 0; green < kLevels; ++green)
      for (int blue = 0; blue < kLevels; ++blue)
        palette << qRgb(red * kLevelStep, green * kLevelStep, blue * kLevelStep);
  for (int grey = 1; grey <= kGreys; ++grey) {
    // Dividing by 41 keeps the greys strictly between black and white, which the cube already has:
    // grey 1 gives 6 and grey 40 gives 248.
    const int level = grey * 255 / (kGreys + 1);
    palette << qRgb(level, level, level);
  }
  return palette;
}

QImage ReduceToPalette(const QImage& image, const QList<QRgb>& palette, int transparentIndex) {
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  QImage reduced(source.size(), QImage::Format_Indexed8);
  // The palette becomes the colour table as given, so every index written must be below its size.
  reduced.setColorTable(palette);
  for (int y = 0; y < source.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* indices = reduced.scanLine(y);
    for (int x = 0; x < source.width(); ++x)
      indices[x] = IsMostlyTransparent(pixels[x]) ? transparentIndex
                                                  : NearestOpaqueEntry(pixels[x], palette);
  }
  return reduced;
}

}  // namespace artwork
