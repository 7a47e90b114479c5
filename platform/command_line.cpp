#include "platform/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#include "pellamy_version.h"

namespace pellamy {
namespace {

constexpr int kNoDisplayStatus = 1;
constexpr int kUsageStatus = 2;

// A refusal names a long argument by its start alone.
constexpr qsizetype kLongestNamed = 40;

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

// What a command line holds for the game, as Qt's parser reads it: options
// with one dash or two, and any word with a dash an option name of its own
// ("-name" is the option name, not n, a, m and e).
struct ReadArguments {
  bool help = false;
  bool version = false;
  QString unknownOption;  // the first, if any
  QString stray;          // the first argument that is no option, if any
};

ReadArguments Read(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);
  parser.parse(arguments);
  const QStringList unknown = parser.unknownOptionNames();
  const QStringList positional = parser.positionalArguments();
  return {parser.isSet(help), parser.isSet(version), unknown.value(0), positional.value(0)};
}

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// -platform and -display name where Qt shows windows, with one dash or two.
bool NamesWindowSystem(const QStringList& arguments) {
  for (const QString& argument : arguments.sliced(1)) {
    const QString option = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
    if (option == QLatin1String("-platform") || option == QLatin1String("-display")) return true;
  }
  return false;
}

// Qt picks its platform from -platform or QT_QPA_PLATFORM when either is
// given (offscreen, for one), and otherwise needs an X or Wayland display to
// connect to. A platform or display named on the command line is Qt's to
// judge: it says itself when it cannot use it.
bool CanShowWindows(const QStringList& arguments) {
  return NamesWindowSystem(arguments) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString Shortened(const QString& argument) {
  if (argument.size() <= kLongestNamed) return argument;
  return argument.left(kLongestNamed) + QStringLiteral("…");
}

int Refuse(const QString& why) {
  std::fprintf(stderr, "pellamy: %s\n\n%s", qUtf8Printable(why), kUsage);
  return kUsageStatus;
}

}  // namespace

std::optional<int> AnswerBeforeQt(int argc, char* argv[]) {
  const QStringList arguments = Arguments(argc, argv);
  const ReadArguments read = Read(arguments);
  if (read.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (read.version) {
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

std::optional<int> RefuseLeftOverArguments(const QStringList& arguments) {
  const ReadArguments read = Read(arguments);
  if (!read.unknownOption.isNull()) {
    return Refuse(QStringLiteral("Unknown option '%1'.").arg(Shortened(read.unknownOption)));
  }
  if (!read.stray.isNull()) {
    return Refuse(QStringLiteral("Unexpected argument '%1'.").arg(Shortened(read.stray)));
  }
  return std::nullopt;
}

}  // namespace pellamy
