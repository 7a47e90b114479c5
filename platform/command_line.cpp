#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "pellamy_version.h"
#include "platform/qt_options.h"

namespace pellamy {
namespace {

constexpr int kNoDisplayStatus = 1;
constexpr int kUsageStatus = 2;

constexpr char kUsage[] =
    "Usage: pellamy [--help | --version] [Qt options]\n"
    "Tilvane 拼拼图, a sliding-picture puzzle. Started without options, it opens\n"
    "the game's window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "\n"
    "It also takes the options every Qt program takes, such as -platform NAME,\n"
    "-display HOST:SCREEN, -style NAME and -reverse.\n";

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Qt picks its platform from -platform or QT_QPA_PLATFORM when either is
// given (offscreen, for one), and otherwise needs an X or Wayland display to
// connect to. A platform or display named on the command line is Qt's to
// judge: it says itself when it cannot use it.
bool CanShowWindows(const SortedArguments& arguments) {
  return arguments.windowSystemNamed || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int RefuseArguments(const QString& why) {
  std::fprintf(stderr, "pellamy: %s\n\n%s", qUtf8Printable(why), kUsage);
  return kUsageStatus;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  const SortedArguments arguments = SortQtOptions(Arguments(argc, argv));
  if (!arguments.lacksValue.isEmpty()) {
    return RefuseArguments(QStringLiteral("Missing value after '%1'.").arg(arguments.lacksValue));
  }
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);
  if (!parser.parse(arguments.game)) return RefuseArguments(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return RefuseArguments(
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
  }

  if (parser.isSet(help)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("pellamy %s\n", kVersion);
    return 0;
  }
  if (!CanShowWindows(arguments)) {
    std::fputs(
        "pellamy: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n",
        stderr);
    return kNoDisplayStatus;
  }
  return std::nullopt;
}

}  // namespace pellamy
