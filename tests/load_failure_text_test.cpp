/*
 * Checks the wording of the message shown when a picture cannot be loaded. Each data row pairs one
 * LoadFailure value with its expected reason sentence. The test slot builds the text from that
 * failure and a full path, and compares it against a fixed first line naming the file, followed by
 * the row's reason.
 */
#include "ui/load_failure_text.h"

#include <QtTest>

using namespace pellamy;

class LoadFailureTextTest : public QObject {
  Q_OBJECT

 private slots:
  // The box names the file, without its folder, and gives the reason in the
  // player's words.
  void eachReasonIsExplained_data() {
    QTest::addColumn<LoadFailure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cannot open") << LoadFailure::kCannotOpen
                                 << "文件打不开：它可能已被移走或删除，或者你没有权限读取它。";
    QTest::newRow("empty") << LoadFailure::kEmpty << "这是一个空文件，里面没有图片。";
    QTest::newRow("not a picture")
        << LoadFailure::kNotAPicture << "这个文件不是游戏能识别的图片，请选择 JPEG 或 BMP 图片。";
    QTest::newRow("damaged") << LoadFailure::kDamaged
                             << "图片文件已损坏或不完整，可能没有下载或复制完。";
    QTest::newRow("too large") << LoadFailure::kTooLarge
                               << "图片太大了，载入它要用的内存超过了游戏的上限（432 MB）。";
    QTest::newRow("too small") << LoadFailure::kTooSmall
                               << "图片太小了，至少要 3 × 3 像素才能分成九块拼图。";
    QTest::newRow("too complex")
        << LoadFailure::kTooComplex
        << "这张图片的编码方式太复杂（例如超大的渐进式或算术编码图片），载入它要花太多时间或内存。"
           "请用看图软件把它另存为普通的 JPEG 图片再试。";
    QTest::newRow("stopped") << LoadFailure::kStopped << "载入已取消。";
    QTest::newRow("memory held by stuck loads")
        << LoadFailure::kMemoryHeld
        << "之前取消的图片还卡在一个没有响应的磁盘上，占着游戏载入图片用的内存。"
           "请等那个磁盘恢复响应后再试，或者换一张图片。";
    QTest::newRow("no confined decoder")
        << LoadFailure::kUnconfined
        << "游戏只在一个受保护的独立进程里读取图片，但这台电脑不允许启动它"
           "（系统不支持这种保护，或者游戏安装不完整）。为了安全，游戏不会直接读取这张图片。";
  }
  // The title takes no arguments, so it is checked once for each row against the same string.
  void eachReasonIsExplained() {
    QFETCH(LoadFailure, failure);
    QFETCH(QString, reason);
    QCOMPARE(LoadFailureTitle(), QStringLiteral("无法载入图片"));
    // The path's folders and file name hold non-ASCII characters, spaces and a dash. Only the part
    // after the last slash should appear, followed by a newline.
    QCOMPARE(LoadFailureText(failure, "/home/player/图片/假期 - 照片.jpg"),
             QStringLiteral("无法载入“假期 - 照片.jpg”。\n") + reason);
  }
};

// No widgets are made here, only strings compared, so a core application is enough.
QTEST_GUILESS_MAIN(LoadFailureTextTest)
#include "load_failure_text_test.moc"
