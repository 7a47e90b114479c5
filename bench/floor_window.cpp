// The start-up floor: the least a Qt 6 Widgets program can do to show what
// the game's first frame shows. A 375 x 386 window with the four command
// buttons, ten picture cells holding the nine pieces of a picture (the
// tenth is empty) and a preview of the whole picture.
//   floor_window PICTURE.jpg
// It uses the same CJK face as the game (Noto Sans CJK SC), so both lay out
// and draw the same Chinese glyphs; it installs no translation.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr QSize kCell(81, 117);
constexpr QSize kBoard(3 * 81, 3 * 117);

QLabel* AddCell(QWidget* window, QRect place, const QImage& picture) {
  auto* cell = new QLabel(window);
  cell->setGeometry(place);
  cell->setPixmap(QPixmap::fromImage(picture));
  return cell;
}

void AddPieces(QWidget* window, const QImage& picture) {
  const QImage board = picture.scaled(kBoard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int piece = 0; piece < 9; ++piece) {
    const QPoint corner(piece % 3 * kCell.width(), piece / 3 * kCell.height());
    AddCell(window, QRect(QPoint(16, 20) + corner - QPoint(piece % 3, piece / 3), kCell),
            board.copy(QRect(corner, kCell)));
  }
  AddCell(window, QRect(QPoint(256, 252), kCell), QImage());
  AddCell(window, QRect(292, 20, 61, 85),
          picture.scaled(61, 85, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void AddButtons(QWidget* window) {
  const char* captions[] = {"新游戏(&S)", "设置(&T)…", "退出(&X)", "关于(&A)…"};
  for (int n = 0; n < 4; ++n) {
    auto* button = new QPushButton(QString::fromUtf8(captions[n]), window);
    button->setGeometry(288, 116 + 32 * n, 69, 21);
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
  window.setFixedSize(375, 386);
  AddPieces(&window, QImage(QString::fromLocal8Bit(argv[1])));
  AddButtons(&window);
  window.show();
  return app.exec();
}
