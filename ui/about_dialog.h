#pragma once

#include <QDialog>

#include "platform/url_opener.h"

class QLabel;
class QPushButton;

namespace pellamy {

class LinkLabel;

// The About box: title, version, and links to the author's home page and
// mail. The hand pointer shows over a link from the first movement over it
// until the mouse crosses the dialog's own surface again.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(UrlOpener& urls, QWidget* owner);

  LinkLabel* EmailLink() const { return emailLink_; }
  LinkLabel* HomePageLink() const { return homePageLink_; }
  QLabel* TitleLabel() const { return titleLabel_; }
  QPushButton* OkButton() const { return okButton_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QLabel* AddLabel(const char* objectName, const QString& caption, QRect place);
  LinkLabel* AddLink(const char* objectName, QRect place);
  void GiveLinksTheHandCursor();
  void OnEmailLinkHovered();
  void OnHomePageLinkHovered();
  void OnEmailLinkClicked();
  void OnHomePageLinkClicked();

  UrlOpener& urls_;
  QLabel* titleLabel_;
  LinkLabel* homePageLink_;
  LinkLabel* emailLink_;
  QPushButton* okButton_;
};

}  // namespace pellamy
