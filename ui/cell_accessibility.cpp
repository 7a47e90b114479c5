#include "ui/cell_accessibility.h"

#include "board/board.h"
#include "ui/first_move_hint.h"

namespace pellamy {
namespace {

QString Place(int cell) {
  if (cell == kExtraCell) return QStringLiteral("停放格");
  const int row = 3 - cell / 3;
  const int column = 3 - cell % 3;
  return QStringLiteral("第%1行第%2列").arg(row).arg(column);
}

// Pieces are numbered for the player from 1, in reading order: piece k is
// the picture's (k + 1)-th ninth from the top-left. A description writes a
// space before the number; a name does not, since a screen reader's review
// steps through a name space by space and would say the number apart.
QString Content(int piece, const QString& beforeNumber) {
  return piece == kEmpty ? QStringLiteral("空格")
                         : QStringLiteral("图块") + beforeNumber + QString::number(piece + 1);
}

}  // namespace

QString CellAccessibleName(const Board& board, int cell) {
  return Place(cell) + QStringLiteral("，") + Content(board.Piece(cell), QString());
}

QString CellAccessibleDescription(const Board& board, int cell) {
  const QString content = Content(board.Piece(cell), QStringLiteral(" "));
  if (!board.Active()) return content + QStringLiteral("，拼图已完成");
  const QString hint = cell == kExtraCell ? FirstMoveHint(board) : QString();
  return hint.isEmpty() ? content : content + QStringLiteral("。") + hint;
}

}  // namespace pellamy
