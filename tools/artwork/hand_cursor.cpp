/*
 * Builds the cursor from a character drawing: each row string is read left to right into a 32 x 32
 * indexed image, and pixels past a row's end or past the last row stay index 0, transparent.
 */
#include "hand_cursor.h"

#include <stdexcept>

namespace artwork {
namespace {

constexpr int kSize = 32;

// '#' outline (black), '.' fill (white), ' ' transparent.
constexpr const char* kHandRows[] = {
    "     #",
    "    #.#",
    "   #...#",
    "   #...#",
    "   #...#",
    "   #...#",
    "   #...###",
    "   #...#..###",
    "   #...#..#..###",
    "   #...#..#..#..#",
    " ###...#..#..#..#",
    "#..#...#..#..#..#",
    "#...#...........#",
    "#...............#",
    "#...............#",
    "#...............#",
    " #..............#",
    "  #.............#",
    "   #...........#",
    "    #..........#",
    "    #..........#",
    "    ############",
};

// The indices follow the colour table order set in RenderHandCursor. An unknown character throws,
// and main reports it and exits with 1.
uchar PaletteIndex(char symbol) {
  switch (symbol) {
    case ' ':
      return 0;
    case '#':
      return 1;
    case '.':
      return 2;
  }
  throw std::invalid_argument("unknown symbol in the hand cursor drawing");
}

}  // namespace

QImage RenderHandCursor() {
  QImage cursor(kSize, kSize, QImage::Format_Indexed8);
  cursor.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)});
  cursor.fill(0);
  // Rows and row lengths must stay within 32. The drawing has 22 rows, the longest being 17
  // characters.
  for (int y = 0; y < static_cast<int>(std::size(kHandRows)); ++y)
    for (int x = 0; kHandRows[y][x] != '\0'; ++x)
      cursor.setPixel(x, y, PaletteIndex(kHandRows[y][x]));
  return cursor;
}

}  // namespace artwork
