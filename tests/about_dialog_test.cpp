/*
 * Tests the about dialog: its captions and their geometry, focus, link pointers, link clicks, how
 * it closes, and its colours and fonts. A last test checks that the main window opens a fresh
 * dialog each time. Each test builds its own dialog with a RecordingUrlOpener. Mouse moves and
 * clicks go to fixed points from kPlaces, so those points must follow the dialog's layout.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "pellamy_version.h"
#include "tests/support/fake_services.h"
#include "tests/support/find_widget.h"
#include "tests/support/glyphs.h"
#include "tests/support/opened_game.h"
#include "tests/support/test_random.h"
#include "ui/link_label.h"
#include "ui/main_window.h"

using namespace pellamy;
using pellamy::test_support::OpenedGame;
using pellamy::test_support::RecordingUrlOpener;

namespace {

// With kUsual a link leaves the cursor unset; with kOwnIcon it shows its own bitmap cursor, as
// VerifyPointer checks.
constexpr LinkLabel::Pointer kDefault = LinkLabel::Pointer::kUsual;
constexpr LinkLabel::Pointer kHand = LinkLabel::Pointer::kOwnIcon;

// Places in the dialog the mouse moves over.
const std::map<QString, QPoint> kPlaces = {
    {"Label7", {100, 126}},       {"Label9", {100, 102}}, {"Label9 blank", {245, 102}},
    {"Label7 blank", {185, 126}}, {"surface", {10, 10}},  {"surface below", {150, 145}},
    {"Label2", {40, 54}},         {"Label1", {140, 24}},  {"Command1", {230, 60}},
    {"empty label", {90, 78}},
};

// Returns the first label whose text equals text exactly, in findChildren's order, or null if
// there is none.
QLabel* LabelWithText(const QDialog& dialog, const QString& text) {
  for (auto* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

// For the hand, the cursor must be a 32×32 bitmap with its hotspot at (5, 0). Otherwise the label
// must have no cursor set at all, not merely show the arrow.
void VerifyPointer(const LinkLabel& link, LinkLabel::Pointer expected) {
  QCOMPARE(link.MousePointer(), expected);
  if (expected == kHand) {
    QCOMPARE(link.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link.cursor().hotSpot(), QPoint(5, 0));
    QCOMPARE(link.cursor().pixmap().size(), QSize(32, 32));
  } else {
    QVERIFY(!link.testAttribute(Qt::WA_SetCursor));
  }
}

// Looks for an exact colour match; the right and bottom edges of area are included.
bool HasPixelOfColour(const QImage& image, QRect area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row names a label by its exact text and gives the geometry that label must have.
  void showsTitleVersionAndLinks_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::newRow("title") << "Pellamy" << QRect(48, 12, 194, 25);
    QTest::newRow("version label") << "版  本:" << QRect(33, 48, 44, 13);
    QTest::newRow("version") << QString(kVersion) << QRect(78, 48, 25, 13);
    QTest::newRow("home page label") << "主  页:" << QRect(33, 96, 44, 13);
    QTest::newRow("e-mail label") << "E-mail:" << QRect(33, 120, 44, 13);
  }
  // Every row also checks the window title and the fixed 291×154 size.
  void showsTitleVersionAndLinks() {
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    QCOMPARE(dialog.windowTitle(), QString("关于 Tilvane 拼拼图"));
    QCOMPARE(dialog.size(), QSize(291, 154));
    QLabel* label = LabelWithText(dialog, caption);
    // QVERIFY returns from the test on failure, so a missing label never reaches the geometry
    // comparison.
    QVERIFY(label);
    QCOMPARE(label->geometry(), place);
  }

  void linksShareOneCaptionAndOnlyTheButtonTakesFocus() {
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    QCOMPARE(dialog.HomePageLink()->geometry(), QRect(78, 96, 172, 13));
    QCOMPARE(dialog.EmailLink()->geometry(), QRect(78, 120, 112, 13));
    // Both links show the same text, which contains no "://", so the address a link opens is not
    // read from what it shows.
    QCOMPARE(dialog.EmailLink()->text(), dialog.HomePageLink()->text());
    QVERIFY(!dialog.HomePageLink()->text().contains("://"));
    for (auto* widget : dialog.findChildren<QWidget*>()) {
      // Only the OK button has a focus policy other than NoFocus, so no label or link can be
      // tabbed to.
      QCOMPARE(widget->focusPolicy() != Qt::NoFocus, widget == dialog.OkButton());
    }
    QCOMPARE(dialog.OkButton()->text(), QString("确定"));
    QCOMPARE(dialog.OkButton()->geometry(), QRect(198, 51, 69, 21));
    // The OK button is not set as the dialog's default button.
    QVERIFY(!dialog.OkButton()->isDefault());
  }

  // Moves in order, then the pointer settings of Label7 and Label9.
  void pointerFollowsTheMouse_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<LinkLabel::Pointer>("label7");
    QTest::addColumn<LinkLabel::Pointer>("label9");
    // Rows list the places visited in order. A link's pointer is state left by earlier moves, not
    // decided by the last place alone.
    QTest::newRow("just opened") << QStringList{} << kDefault << kDefault;
    QTest::newRow("over Label7") << QStringList{"Label7"} << kHand << kDefault;
    QTest::newRow("over Label9") << QStringList{"Label9"} << kDefault << kHand;
    QTest::newRow("blank part of Label9") << QStringList{"Label9 blank"} << kDefault << kHand;
    QTest::newRow("blank part of Label7") << QStringList{"Label7 blank"} << kHand << kDefault;
    // Both links keep the hand once visited, because no move onto the surface came between.
    QTest::newRow("both links") << QStringList{"Label9", "Label7"} << kHand << kHand;
    // Only the dialog's own surface resets the pointers. Moving from a link onto another label,
    // the title or the button leaves its hand in place, as the rows below show.
    QTest::newRow("link, then surface") << QStringList{"Label9", "surface"} << kDefault << kDefault;
    QTest::newRow("both, then surface")
        << QStringList{"Label9", "Label7", "surface below"} << kDefault << kDefault;
    QTest::newRow("link, then other label") << QStringList{"Label9", "Label2"} << kDefault << kHand;
    QTest::newRow("link, then button") << QStringList{"Label7", "Command1"} << kHand << kDefault;
    QTest::newRow("link, title, empty label")
        << QStringList{"Label7", "Label1", "empty label"} << kHand << kDefault;
    QTest::newRow("surface, then link again")
        << QStringList{"Label9", "surface", "Label9"} << kDefault << kHand;
  }
  void pointerFollowsTheMouse() {
    QFETCH(QStringList, moves);
    QFETCH(LinkLabel::Pointer, label7);
    QFETCH(LinkLabel::Pointer, label9);
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    // The dialog must be shown and exposed before mouse moves can reach its widgets.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // kPlaces.at throws on a name that is not in the table, so a misspelt row fails rather than
    // moving the mouse somewhere else.
    for (const QString& place : moves) QTest::mouseMove(&dialog, kPlaces.at(place));
    VerifyPointer(*dialog.EmailLink(), label7);
    VerifyPointer(*dialog.HomePageLink(), label9);
  }

  void linksOpenTheirAddressOnceAndStayOpen_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QUrl>("url");
    const QUrl home("https://example.org/pellamy/");
    const QUrl mail("mailto:pellamy@example.org");
    QTest::newRow("home page text") << "Label9" << home;
    QTest::newRow("home page blank part") << "Label9 blank" << home;
    QTest::newRow("mail link, showing the web address") << "Label7" << mail;
    QTest::newRow("mail link blank part") << "Label7 blank" << mail;
  }
  void linksOpenTheirAddressOnceAndStayOpen() {
    QFETCH(QString, place);
    QFETCH(QUrl, url);
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // QTest delivers a click to the widget it is given: find the one under
    // the place, as the window system would.
    const QPoint point = kPlaces.at(place);
    QWidget* under = dialog.childAt(point);
    QVERIFY(under);
    // mouseClick takes a position relative to the widget it is given, so the point is mapped into
    // the child's coordinates.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&dialog, point));
    // Exactly one address: opening it twice, or opening the other link too, fails this comparison.
    QCOMPARE(urls.opened, std::vector<QUrl>{url});
    QVERIFY(dialog.isVisible());
  }

  void onlyOkAndTheCloseBoxCloseIt() {
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape, which a QDialog normally takes as a reject, must leave this one open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Closing with OK counts as accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void drawsTheTitleAndLinksInTheirColoursAndRealGlyphs() {
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    dialog.show();
    const QImage grab = dialog.grab().toImage();
    // Each check needs only one pixel of that exact colour within the widget's rectangle: 0x404000
    // for the title and pure blue for both links.
    QVERIFY(HasPixelOfColour(grab, dialog.TitleLabel()->geometry(), QColor(0x40, 0x40, 0x00)));
    QVERIFY(HasPixelOfColour(grab, dialog.HomePageLink()->geometry(), QColor(0x00, 0x00, 0xFF)));
    QVERIFY(HasPixelOfColour(grab, dialog.EmailLink()->geometry(), QColor(0x00, 0x00, 0xFF)));

    QVERIFY(dialog.TitleLabel()->font().bold());
    QVERIFY(dialog.HomePageLink()->font().underline());
    // The home page link is cast to QLabel so that both widgets fit one list; the font family
    // found is printed when the check fails.
    for (QLabel* label : {dialog.TitleLabel(), static_cast<QLabel*>(dialog.HomePageLink())}) {
      QVERIFY2(test_support::IsSerifCjkFace(QFontInfo(label->font()).family()),
               qPrintable(QFontInfo(label->font()).family()));
    }
    QVERIFY(test_support::DrawsRealGlyphs(dialog.font(), dialog.windowTitle()));
    QVERIFY(test_support::DrawsRealGlyphs(dialog.font(), "版本主页确定"));
    QVERIFY(test_support::DrawsRealGlyphs(dialog.HomePageLink()->font(), "关于拼图"));
  }

  void theMainWindowOpensItAfreshEachTime() {
    OpenedGame game(1);
    game.window.show();
    QPushButton* about = test_support::FindButton(game.window, "关于(&A)…");
    QVERIFY(about);

    std::vector<LinkLabel::Pointer> pointersAtOpening;
    for (int opening = 0; opening < 2; ++opening) {
      // The dialog runs modally inside the click below, so its checks and the closing click are
      // queued first on a zero timer, which fires inside the dialog's event loop.
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), &game.window);
        // The pointer is recorded before the move. The move over the home page link then leaves
        // the hand on it, so a dialog that was reused would show kOwnIcon at the second opening.
        pointersAtOpening.push_back(dialog->HomePageLink()->MousePointer());
        QTest::mouseMove(dialog, kPlaces.at("Label9"));
        // Clicking OK ends the dialog's loop, so the click on the about button returns and the
        // next opening can start.
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
      });
      QTest::mouseClick(about, Qt::LeftButton);
    }
    // Both openings start at kUsual, so the second dialog is a new one and not the first kept with
    // its hand pointer.
    QCOMPARE(pointersAtOpening, (std::vector<LinkLabel::Pointer>{kDefault, kDefault}));
    // Moving over a link opens nothing; only a click does.
    QVERIFY(game.fakes.urls.opened.empty());
  }
};

// QTEST_MAIN makes the QApplication that these widget tests need.
QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
