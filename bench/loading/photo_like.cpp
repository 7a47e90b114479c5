/*
 * Builds the picture in four passes that share one generator seeded once, so the order of the
 * random draws fixes the output for a given size and seed. A smooth 12x8 colour field forms the
 * base, and shaded ellipses are painted over it. A finer field, sampled once per six pixels, is
 * blended on at 20% opacity, and grain of up to ±8 is added last.
 */
#include "bench/loading/photo_like.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>

namespace pellamy::bench {
namespace {

// Random colours on a coarse grid, stretched smoothly over the whole size.
QImage SmoothField(QSize size, QSize grid, QRandomGenerator& random) {
  QImage coarse(grid, QImage::Format_RGB32);
  for (int y = 0; y < grid.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(coarse.scanLine(y));
    // OR-ing in 0xFF000000 forces full alpha, so only the low 24 random bits set red, green and
    // blue.
    for (int x = 0; x < grid.width(); ++x) row[x] = random.generate() | 0xFF000000u;
  }
  // Smooth scaling interpolates between the coarse samples; a 12x8 grid over 1200x800 spreads each
  // sample across about 100x100 pixels.
  return coarse.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A muted colour, as most of a photo is, with the given opacity.
QColor NaturalColour(QRandomGenerator& random, int alpha) {
  return QColor::fromHsv(random.bounded(360), random.bounded(30, 150), random.bounded(40, 240),
                         alpha);
}

// Shaded ellipses, mostly small, about one for every 5,000 pixels.
void DrawShapes(QImage& picture, QRandomGenerator& random) {
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // qint64 keeps width times height from overflowing int; 4000x3000 gives 2400 shapes.
  const int count = int(qint64{picture.width()} * picture.height() / 5000);
  const double largest = std::min(picture.width(), picture.height()) / 5.0;
  for (int n = 0; n < count; ++n) {
    const QPointF centre(random.bounded(picture.width()), random.bounded(picture.height()));
    const double size = random.generateDouble();
    // Cubing a uniform draw makes most radii small: at 1200x800, largest is 160, and half the
    // draws fall below 0.5³ = 0.125, giving radii under 22.
    const double radius = 2 + largest * size * size * size;
    // Moving the gradient centre up and left by a third of the radius lights each shape from that
    // side, and radius * 1.5 carries the fade past its edge.
    QRadialGradient light(centre - QPointF(radius, radius) / 3, radius * 1.5);
    light.setColorAt(0, NaturalColour(random, 255));
    light.setColorAt(1, NaturalColour(random, 160));
    painter.setBrush(light);
    // The vertical radius is 0.5 to 1.5 times the horizontal one.
    painter.drawEllipse(centre, radius, radius * (0.5 + random.generateDouble()));
  }
}

// Adds luminance grain of up to +-amplitude to every pixel.
void AddGrain(QImage& picture, int amplitude, QRandomGenerator& random) {
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      // With amplitude 8, bounded(17) gives 0 to 16, which becomes -8 to 8.
      const int grain = int(random.bounded(2 * amplitude + 1)) - amplitude;
      const auto add = [grain](int channel) { return std::clamp(channel + grain, 0, 255); };
      // The same grain on all three channels shifts brightness without tinting, and qRgb writes
      // full alpha.
      row[x] = qRgb(add(qRed(row[x])), add(qGreen(row[x])), add(qBlue(row[x])));
    }
  }
}

}  // namespace

QImage PhotoLikePicture(QSize size, quint32 seed) {
  QRandomGenerator random(seed);
  QImage picture = SmoothField(size, QSize(12, 8), random);
  DrawShapes(picture, random);
  QPainter texture(&picture);
  texture.setOpacity(0.2);
  texture.drawImage(0, 0, SmoothField(size, size / 6, random));
  // Ends the painter so the blend is finished before AddGrain writes pixels directly.
  texture.end();
  AddGrain(picture, 8, random);
  return picture;
}

}  // namespace pellamy::bench
