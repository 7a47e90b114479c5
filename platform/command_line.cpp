#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "pellamy_version.h"

namespace pellamy {
namespace {

constexpr int kNoDisplayStatus = 1;
constexpr int kUsageStatus = 2;

constexpr char kUsage[] =
    "Usage: pellamy [--help | --version]\n"
    "Tilvane 拼拼图, a sliding-picture puzzle. Started without options, it opens\n"
    "the game's window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n";

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Qt picks its platform from QT_QPA_PLATFORM when it is set (offscreen,
// for one), and otherwise needs an X or Wayland display to connect to.
bool CanShowWindows() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int RefuseArguments(const QString& why) {
  std::fprintf(stderr, "pellamy: %s\n\n%s", qUtf8Printable(why), kUsage);
  return kUsageStatus;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);
  if (!parser.parse(Arguments(argc, argv))) return RefuseArguments(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return RefuseArguments(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
  }

  if (parser.isSet(help)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("pellamy %s\n", kVersion);
    return 0;
  }
  if (!CanShowWindows()) {
    std::fputs(
        "pellamy: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n",
        stderr);
    return kNoDisplayStatus;
  }
  return std::nullopt;
}

}  // namespace pellamy
