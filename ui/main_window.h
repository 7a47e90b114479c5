#pragma once

#include <QWidget>
#include <array>

#include "board/board.h"
#include "pictures/picture_store.h"
#include "pictures/pieces.h"
#include "pictures/puzzle_picture.h"
#include "ui/picture_button.h"
#include "ui/services.h"

namespace pellamy {

// The game window: the ten cells, the bevelled frame, the preview and the
// four commands. It shows the board and the picture store and forwards the
// player's clicks to them; the rules live in Board.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(const Services& services, QWidget* parent = nullptr);

  const Board& GameBoard() const { return board_; }
  PictureStore& Pictures() { return store_; }
  PictureButton* CellView(int cell) const { return cellViews_[cell]; }
  ImageView* Preview() const { return preview_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void OnNewGameClicked();
  void OnSettingsClicked();
  void OnExitClicked();
  void OnAboutClicked();

 private:
  void CreateCells();
  void CreateCommands();
  void DealFirstGame();
  void TakeCurrentPicture();
  void CutDealtPicture();
  void FollowScreenDensity();
  void OnCellClicked(int cell);
  void ShowBoard();
  void CongratulateOnceReturned();

  Services services_;
  Board board_;
  PictureStore store_;
  PuzzlePicture dealtPicture_;  // what the board's pieces are cut from
  Pieces pieces_;
  std::array<PictureButton*, kCellCount> cellViews_{};
  ImageView* preview_ = nullptr;
  int clientTop_ = 0;  // below a title bar of the window's own, on Wayland
};

}  // namespace pellamy
