/*
 * Checks that, once InstallChineseUi has run on the application, the default font draws Chinese
 * with real glyphs and QtMessageBox shows a plain Chinese completion box. initTestCase installs
 * the Chinese UI once, before both tests. The message box test reads the open box from a timer,
 * and its checks after Show use what the timer recorded before it clicked OK.
 */
#include "platform/chinese_ui.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/qt_message_box.h"
#include "tests/support/glyphs.h"

using namespace pellamy;

class ChineseUiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallChineseUi(*qApp); }

  void widgetsDrawChineseWithRealGlyphs() {
    const QFont font = QApplication::font();
    QVERIFY2(QFontInfo(font).family().contains("CJK SC"), qPrintable(QFontInfo(font).family()));
    QVERIFY(test_support::DrawsRealGlyphs(font, "新游戏设置退出关于拼图成功谢谢你，还我面目。"));
  }

  // The completion box: the text, the title, no icon, and Qt's own OK button
  // in Chinese, which carries the text for a screen reader too.
  void messageBoxHasOnlyAChineseOkButtonAndNoIcon() {
    QWidget owner;
    owner.show();
    QString buttonText, buttonDescription, title, text;
    // Starts at Warning, so the NoIcon check shows the box really set its icon.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    bool buttonHasNoIcon = false;
    // A zero-delay timer fires once the box is the active modal widget; clicking its button closes
    // the box so Show returns.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      buttons = box->buttons().size();
      buttonText = box->buttons().value(0)->text();
      buttonHasNoIcon = box->buttons().value(0)->icon().isNull();
      buttonDescription = box->buttons().value(0)->accessibleDescription();
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->buttons().value(0)->click();
    });
    QtMessageBox().Show(&owner, "谢谢你，英雄救美。", "成功");
    QCOMPARE(buttons, 1);
    // Strips any mnemonic marker Qt adds to the button text.
    QCOMPARE(buttonText.remove('&'), QString("确定"));
    QCOMPARE(title, QString("成功"));
    QCOMPARE(text, QString("谢谢你，英雄救美。"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY2(buttonHasNoIcon, "the OK button shows no icon either");
    QCOMPARE(buttonDescription, text);
  }
};

QTEST_MAIN(ChineseUiTest)
#include "chinese_ui_test.moc"
