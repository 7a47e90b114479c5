/*
 * Gives the first-move hint only for an active board whose parking cell is empty, else nothing.
 */
#include "ui/first_move_hint.h"

#include "board/board.h"

namespace pellamy {

QString FirstMoveHint(const Board& board) {
  if (!board.Active() || board.IsFull(kExtraCell)) return {};
  return QStringLiteral("点击右下角的图块，把它移进停放格，棋盘里就空出一格。");
}

}  // namespace pellamy
