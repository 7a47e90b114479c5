#include "ui/cell_accessibility.h"

#include "board/board.h"

namespace pellamy {

QString CellAccessibleName(int cell) {
  if (cell == kExtraCell) return QStringLiteral("停放格");
  const int row = 3 - cell / 3;
  const int column = 3 - cell % 3;
  return QStringLiteral("第%1行第%2列").arg(row).arg(column);
}

// Pieces are numbered for the player from 1, in reading order: piece k is
// the picture's (k + 1)-th ninth from the top-left.
QString CellAccessibleDescription(int piece, bool active) {
  const QString content =
      piece == kEmpty ? QStringLiteral("空格") : QStringLiteral("图块 %1").arg(piece + 1);
  return active ? content : content + QStringLiteral("，拼图已完成");
}

}  // namespace pellamy
