#include "ui/cell_accessibility.h"

#include "board/board.h"
#include "ui/first_move_hint.h"

namespace pellamy {
namespace {

QString Place(int cell) {
  if (cell == kExtraCell) return QStringLiteral("停放格");
  const CellPlace place = PlaceOf(cell);  // counted from 1 for the player
  return QStringLiteral("第%1行第%2列").arg(place.row + 1).arg(place.column + 1);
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

// The empty parking cell's hint goes in its name: a screen reader's review
// reads names alone, and speaks neither tool tips nor descriptions there.
QString CellAccessibleName(const Board& board, int cell) {
  const QString name = Place(cell) + QStringLiteral("，") + Content(board.Piece(cell), QString());
  const QString hint = cell == kExtraCell ? FirstMoveHint(board) : QString();
  return hint.isEmpty() ? name : name + QStringLiteral("。") + hint;
}

QString CellAccessibleDescription(const Board& board, int cell) {
  const QString content = Content(board.Piece(cell), QStringLiteral(" "));
  return board.Active() ? content : content + QStringLiteral("，拼图已完成");
}

}  // namespace pellamy
