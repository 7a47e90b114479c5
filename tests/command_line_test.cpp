#include <QProcess>
#include <QtTest>

#include "pellamy_version.h"

namespace {

// A display no X server answers on.
constexpr char kDeadDisplay[] = ":4095";

// The game's environment with no way to show a window: no X or Wayland
// display, and no platform chosen for Qt. display, when given, is the X
// display the environment names.
QProcessEnvironment Environment(const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  if (!display.isEmpty()) environment.insert("DISPLAY", display);
  return environment;
}

QRegularExpression Whole(const QString& pattern) {
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

// The game run as a process with each command line, all without a display
// (or with one that does not answer): what it prints where, and the status
// it exits with. That the options Qt takes open the game's window is
// checked on a virtual display (qt_options_test.sh).
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");  // DISPLAY, or none
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // patterns the whole output matches
    QTest::addColumn<QString>("err");

    const QString usage =
        QStringLiteral("Usage: pellamy \\[--help \\| --version\\] \\[Qt options\\]\\n.*");
    const QString version = QString("pellamy %1\\n").arg(pellamy::kVersion);
    const QString refusal = QStringLiteral("(.*\\n)?pellamy: %1\\n\\n") + usage;
    const QString cannotStart = QStringLiteral(".*%1.*This application failed to start.*");
    const QString offscreen = "-platform";
    QTest::newRow("help") << QStringList{"--help"} << "" << 0 << usage << "";
    QTest::newRow("short help") << QStringList{"-h"} << "" << 0 << usage << "";
    QTest::newRow("help beside an unknown option")
        << QStringList{"--wat", "--help"} << "" << 0 << usage << "";
    QTest::newRow("version") << QStringList{"--version"} << "" << 0 << version << "";
    QTest::newRow("Qt's options and the version")
        << QStringList{"-platform",     "offscreen", "--style",        "Fusion",   "-reverse",
                       "-qwindowtitle", "x",         "-style=Windows", "--version"}
        << "" << 0 << version << "";
    QTest::newRow("no display")
        << QStringList{} << "" << 1 << ""
        << "pellamy: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set\\n";

    // Qt takes its options out, the offscreen platform's (none) among them;
    // the game refuses what is left.
    QTest::newRow("unknown option") << QStringList{offscreen, "offscreen", "--fullscreen"} << ""
                                    << 2 << "" << refusal.arg("Unknown option 'fullscreen'\\.");
    QTest::newRow("a word after one dash is one option")
        << QStringList{offscreen, "offscreen", "-fullscreen"} << "" << 2 << ""
        << refusal.arg("Unknown option 'fullscreen'\\.");
    QTest::newRow("a 100 kB option, named once and shortened")
        << QStringList{offscreen, "offscreen", "-" + QString(100'000, 'a')} << "" << 2 << ""
        << refusal.arg("Unknown option '" + QString(40, 'a') + "…'\\.");
    QTest::newRow("stray argument") << QStringList{offscreen, "offscreen", "holiday.jpg"} << "" << 2
                                    << "" << refusal.arg("Unexpected argument 'holiday.jpg'\\.");

    // Qt's own word on a platform it cannot start, then status 1.
    QTest::newRow("DISPLAY that does not answer")
        << QStringList{} << kDeadDisplay << 1 << ""
        << cannotStart.arg(QStringLiteral("could not connect to display %1").arg(kDeadDisplay));
    QTest::newRow("-display that does not answer")
        << QStringList{"-display", kDeadDisplay} << "" << 1 << ""
        << cannotStart.arg(QStringLiteral("could not connect to display %1").arg(kDeadDisplay));
    QTest::newRow("platform that does not exist")
        << QStringList{"-platform", "nowhere"} << "" << 1 << ""
        << cannotStart.arg(R"(Could not find the Qt platform plugin "nowhere")");
  }

  void answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess game;
    game.setProcessEnvironment(Environment(display));
    game.start(QStringLiteral(PELLAMY_BINARY), arguments);
    QVERIFY(game.waitForFinished(10000));
    const QString printed = QString::fromUtf8(game.readAllStandardOutput());
    const QString complained = QString::fromUtf8(game.readAllStandardError());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY2(Whole(out).match(printed).hasMatch(), qPrintable(printed));
    QVERIFY2(Whole(err).match(complained).hasMatch(), qPrintable(complained.left(2000)));
    QCOMPARE(game.exitCode(), status);
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
