#include <QProcess>
#include <QtTest>

#include "pellamy_version.h"

namespace {

// The game's environment with no way to show a window: no X or Wayland
// display, and no platform chosen for Qt.
QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  return environment;
}

}  // namespace

// The game run as a process with each command line, all without a display:
// what it prints where, and the status it exits with.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // patterns the whole output matches
    QTest::addColumn<QString>("err");

    const QString usage =
        QStringLiteral("Usage: pellamy \\[--help \\| --version\\] \\[Qt options\\]\\n.*");
    const QString version = QString("pellamy %1\\n").arg(pellamy::kVersion);
    const QString refusal = QStringLiteral("pellamy: %1\\n\\n") + usage;
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << usage << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("Qt's options and the version")
        << QStringList{"-platform",     "offscreen", "--style",        "Fusion",   "-reverse",
                       "-qwindowtitle", "x",         "-style=Windows", "--version"}
        << 0 << version << "";
    QTest::newRow("Qt's option without its value")
        << QStringList{"--version", "-display"} << 2 << ""
        << refusal.arg("Missing value after '-display'.");
    QTest::newRow("unknown option")
        << QStringList{"--fullscreen"} << 2 << "" << refusal.arg("Unknown option 'fullscreen'.");
    QTest::newRow("help and an unknown option")
        << QStringList{"--help", "--wat"} << 2 << "" << refusal.arg("Unknown option 'wat'.");
    QTest::newRow("stray argument") << QStringList{"holiday.jpg"} << 2 << ""
                                    << refusal.arg("Unexpected argument 'holiday.jpg'.");
    QTest::newRow("no display")
        << QStringList{} << 1 << ""
        << "pellamy: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set\\n";
  }

  void answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess game;
    game.setProcessEnvironment(WithoutDisplay());
    game.start(QStringLiteral(PELLAMY_BINARY), arguments);
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    const QString printed = QString::fromUtf8(game.readAllStandardOutput());
    const QString complained = QString::fromUtf8(game.readAllStandardError());
    const auto whole = [](const QString& pattern) {
      return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::DotMatchesEverythingOption);
    };
    QVERIFY2(whole(out).match(printed).hasMatch(), qPrintable(printed));
    QVERIFY2(whole(err).match(complained).hasMatch(), qPrintable(complained));
    QCOMPARE(game.exitCode(), status);
  }

  // A platform named on the command line reaches Qt, display or none: a
  // plugin that does not exist is Qt's to refuse, and the offscreen one
  // opens the game.
  void qtTakesThePlatformItIsGiven() {
    QProcess game;
    game.setProcessEnvironment(WithoutDisplay());
    game.start(QStringLiteral(PELLAMY_BINARY), {"-platform", "nowhere"});
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::CrashExit);
    const QString complained = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(complained.contains(R"(Could not find the Qt platform plugin "nowhere")"),
             qPrintable(complained));

    game.start(QStringLiteral(PELLAMY_BINARY), {"--platform", "offscreen"});
    QVERIFY(game.waitForStarted());
    QVERIFY2(!game.waitForFinished(2000), qPrintable(game.readAllStandardError()));
    game.kill();
    game.waitForFinished();
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
