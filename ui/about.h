#pragma once

#include <QDialog>

#include "platform/url_opener.h"

class QLabel;
class QPushButton;

namespace pellamy {

class ImageView;
class LinkLabel;

// The About box: title, version, and links to the author's home page and
// mail. The hand pointer shows over a link from the first movement over it
// until the mouse crosses the dialog's own surface again.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(UrlOpener& urls, QWidget* owner);

  LinkLabel* Label7() const { return Label7_; }
  LinkLabel* Label9() const { return Label9_; }
  QLabel* Label1() const { return Label1_; }
  QPushButton* Command1() const { return Command1_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QLabel* AddLabel(const QString& caption, QRect place);
  LinkLabel* AddLink(QRect place);
  void Form_Load();
  void Form_MouseMove();
  void Label7_MouseMove();
  void Label9_MouseMove();
  void Label7_Click();
  void Label9_Click();

  UrlOpener& urls_;
  QLabel* Label1_;
  LinkLabel* Label9_;
  LinkLabel* Label7_;
  ImageView* Image1_;
  QPushButton* Command1_;
};

}  // namespace pellamy
