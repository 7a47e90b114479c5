// Writes the game's original artwork: the built-in puzzle pictures, the
// window and dialog icons and the hand cursor. Usage: make_artwork OUTPUT_DIR
// Pictures go to OUTPUT_DIR/pictures, icons and the cursor to OUTPUT_DIR/icons.
// Each picture is drawn at its own size and again at two and three times it,
// for denser screens: NAME.jpg, NAME@2x.jpg and NAME@3x.jpg, as Qt names an
// image's drawings for higher device pixel ratios.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <stdexcept>

#include "dialog_icon.h"
#include "hand_cursor.h"
#include "image_output.h"
#include "pictures/builtin_keys.h"
#include "puzzle_icon.h"
#include "scene_painting.h"
#include "scenes.h"

namespace artwork {
namespace {

struct Picture {
  const char* name;
  QSize size;  // of its smallest drawing
  ScenePainter paint;
};

const Picture kPictures[] = {
    {pellamy::kBuiltInKeys[0], {394, 727}, PaintBalloonScene},
    {pellamy::kBuiltInKeys[1], {458, 686}, PaintMeadowScene},
    {pellamy::kBuiltInKeys[2], {282, 400}, PaintReefScene},
    {pellamy::kBuiltInKeys[3], {274, 400}, PaintCastleScene},
};
static_assert(std::size(kPictures) == pellamy::kBuiltInCount);

constexpr int kDrawingScales[] = {1, 2, 3};

QString DrawingFileName(const Picture& picture, int scale) {
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  return QStringLiteral("%1%2.jpg").arg(QLatin1String(picture.name), suffix);
}

QDir MakeSubdirectory(const QDir& parent, const QString& name) {
  if (!parent.mkpath(name))
    throw std::runtime_error(
        QStringLiteral("cannot create %1").arg(parent.filePath(name)).toStdString());
  return QDir(parent.filePath(name));
}

// The scenes are vector drawings, so a larger drawing has finer detail, not
// the smaller one's pixels enlarged.
void WritePictures(const QDir& folder) {
  for (const Picture& picture : kPictures)
    for (const int scale : kDrawingScales)
      SaveJpeg(RenderScene(picture.size * scale, picture.paint),
               folder.filePath(DrawingFileName(picture, scale)));
}

// The window icon at each size the desktop's icon theme takes.
void WriteWindowIcons(const QDir& folder) {
  for (const int size : {16, 32, 48, 256})
    SavePng(RenderPuzzleIcon(size), folder.filePath(QStringLiteral("pellamy-%1.png").arg(size)));
}

void WriteIcons(const QDir& folder) {
  WriteWindowIcons(folder);
  SavePng(RenderDialogIcon(), folder.filePath(QStringLiteral("dialog-32.png")));
  SavePng(RenderHandCursor(), folder.filePath(QStringLiteral("hand-cursor.png")));
}

}  // namespace
}  // namespace artwork

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork OUTPUT_DIR\n");
    return 2;
  }
  try {
    const QDir output(QString::fromLocal8Bit(argv[1]));
    artwork::WritePictures(artwork::MakeSubdirectory(output, QStringLiteral("pictures")));
    artwork::WriteIcons(artwork::MakeSubdirectory(output, QStringLiteral("icons")));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_artwork: %s\n", error.what());
    return 1;
  }
  return 0;
}
