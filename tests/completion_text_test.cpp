/*
 * Checks the completion message built from a PictureCode. Among the rows, only the loaded picture
 * dealt by New game gives the face text. Every built-in picture dealt by New game gives the other
 * text, and so does each first deal tried. The title is the same in every row.
 */
#include "ui/completion_text.h"

#include <QtTest>

using namespace pellamy;

class CompletionTextTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyALoadedPictureDealtByNewGameGivesTheFaceBack_data() {
    QTest::addColumn<int>("builtIn");  // -1: the loaded picture
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("text");
    const QString face = QStringLiteral("谢谢你，还我面目。");
    const QString beauty = QStringLiteral("谢谢你，英雄救美。");
    QTest::newRow("loaded, New game") << -1 << true << face;
    QTest::newRow("loaded, first deal") << -1 << false << beauty;
    // One row for each index from 0 to kBuiltInCount - 1, so the rows follow the constant rather
    // than a fixed count.
    for (int index = 0; index < kBuiltInCount; ++index) {
      QTest::addRow("built-in %d, New game", index) << index << true << beauty;
    }
    QTest::newRow("built-in 0, first deal") << 0 << false << beauty;
    QTest::newRow("built-in 2, first deal") << 2 << false << beauty;
  }
  void onlyALoadedPictureDealtByNewGameGivesTheFaceBack() {
    QFETCH(int, builtIn);
    QFETCH(bool, started);
    QFETCH(QString, text);
    // The -1 marker from the data column becomes PictureCode::Loaded(); any index from 0 up goes
    // to PictureCode::BuiltIn.
    const PictureCode code = builtIn < 0 ? PictureCode::Loaded() : PictureCode::BuiltIn(builtIn);
    const CompletionMessage message = CompletionMessageFor(code, started);
    QCOMPARE(message.text, text);
    QCOMPARE(message.title, QStringLiteral("成功"));
  }
};

QTEST_GUILESS_MAIN(CompletionTextTest)
#include "completion_text_test.moc"
