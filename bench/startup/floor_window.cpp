// The start-up floor: the least a Qt 6 Widgets program can do to show what
// the game's first frame shows. A window of the main window's size, with the
// four command buttons, ten picture cells holding the nine pieces of a
// picture in their home cells (the tenth is empty) and a preview of the
// whole picture, all where ui/window_layout.h puts them.
//   floor_window PICTURE.jpg
// It uses the same CJK face as the game (Noto Sans CJK SC), so both lay out
// and draw the same Chinese glyphs; it installs no translation.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <iterator>

#include "board/board.h"
#include "ui/window_layout.h"

using namespace pellamy;

namespace {

QLabel* AddCell(QWidget* window, QRect place, const QImage& picture) {
  auto* cell = new QLabel(window);
  cell->setGeometry(place);
  cell->setPixmap(QPixmap::fromImage(picture));
  return cell;
}

void AddPieces(QWidget* window, const QImage& picture) {
  const QImage board = picture.scaled(kBoardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int piece = 0; piece < kGridCells; ++piece) {
    const QPoint corner(piece % 3 * kCellSize.width(), piece / 3 * kCellSize.height());
    AddCell(window, CellRect(HomeCell(piece)), board.copy(QRect(corner, kCellSize)));
  }
  AddCell(window, CellRect(kExtraCell), QImage());
  AddCell(window, kPreviewRect,
          picture.scaled(kPreviewRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void AddButtons(QWidget* window) {
  constexpr const char* captions[] = {"新游戏(&S)", "设置(&T)…", "退出(&X)", "关于(&A)…"};
  static_assert(std::size(captions) == kCommandCount);
  for (int row = 0; row < kCommandCount; ++row) {
    auto* button = new QPushButton(QString::fromUtf8(captions[row]), window);
    button->setGeometry(CommandRect(row));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  QFont font = app.font();
  font.setFamilies({"Noto Sans CJK SC"});
  app.setFont(font);
  QWidget window;
  window.setFixedSize(kMainWindowSize);
  AddPieces(&window, QImage(QString::fromLocal8Bit(argv[1])));
  AddButtons(&window);
  window.show();
  return app.exec();
}
