// Reads which piece lies in each cell from a screenshot of the main window
// showing a game of the third built-in picture (the first deal), and prints the board in the form
// pellamy-solve reads, e.g.  read-board shot.png  ->  841273650.
#include <QGuiApplication>
#include <QImage>
#include <iostream>

#include "board/board.h"
#include "pictures/builtin_pictures.h"
#include "pictures/pieces.h"
#include "ui/window_layout.h"

namespace {

using namespace pellamy;

// Mean difference per channel between the insides (borders left out) of
// two equally sized pictures.
double Difference(const QImage& a, const QImage& b) {
  const QRect inside = a.rect().adjusted(2, 2, -2, -2);
  double total = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
               std::abs(p.blue() - q.blue());
    }
  }
  return total / (3.0 * inside.width() * inside.height());
}

// The piece whose picture the cell shows, or kEmpty when none comes close.
int PieceShownIn(const QImage& cell, const Pieces& pieces) {
  int best = kEmpty;
  double bestDifference = 8.0;  // above this, the cell shows no piece
  for (int piece = 0; piece < kGridCells; ++piece) {
    const double difference = Difference(cell, pieces[piece]);
    if (difference < bestDifference) {
      best = piece;
      bestDifference = difference;
    }
  }
  return best;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: read-board SCREENSHOT.png\n";
    return 2;
  }
  const QImage shot = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
  const Pieces pieces = CutIntoPieces(MakeBuiltInPictures().Picture(2), kCellSize, 1.0);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int piece = PieceShownIn(shot.copy(CellRect(cell)), pieces);
    std::cout << (piece == kEmpty ? '.' : static_cast<char>('0' + piece));
  }
  std::cout << '\n';
}
