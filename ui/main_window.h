#pragma once

#include <QWidget>
#include <array>

#include "board/board.h"
#include "pictures/picture_store.h"
#include "platform/grid_cutter.h"
#include "platform/services.h"

class QPushButton;

namespace pellamy {

class ImageView;

// The game window: the ten cells, the bevelled frame, the preview and the
// four commands. It shows the board and the picture store and forwards the
// player's clicks to them; the rules live in Board.
class Kelvo : public QWidget {
  Q_OBJECT

 public:
  explicit Kelvo(const Services& services, QWidget* parent = nullptr);

  const Board& board() const { return board_; }
  PictureStore& store() { return store_; }
  ImageView* ImageElement(int index) const { return ImageElement_[index]; }
  ImageView* DispImage() const { return DispImage_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void commNew_Click();
  void commsetGame_Click();
  void commExit_Click();
  void commAbout_Click();

 private:
  void CreateCells();
  void CreateButtons();
  void Form_Load();
  void ImageElement_Click(int Index);
  Arrangement Shuffle();
  void ShowBoard();

  Services services_;
  Board board_;
  PictureStore store_;
  GridCutter PictureClip1_;
  std::array<QImage, kGridCells> pieces_;
  std::array<ImageView*, kCellCount> ImageElement_{};
  ImageView* DispImage_ = nullptr;
  QPushButton* commNew_ = nullptr;
};

}  // namespace pellamy
