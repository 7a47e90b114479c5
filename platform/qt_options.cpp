/*
 * Splits a command line into Qt's own options and the game's arguments. Each argument has a
 * leading double dash folded to one, and is then matched against fixed tables of Qt option names.
 * An option that takes a value also takes the argument after it. The first argument always goes to
 * the game.
 */
#include "platform/qt_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace pellamy {
namespace {

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 12> kWithValue = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
// Qt's options that take no value.
constexpr std::array<std::string_view, 2> kAlone = {"-reverse", "-widgetcount"};
// Qt's options that carry their value after an equals sign.
constexpr std::array<std::string_view, 3> kJoinedValue = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};
// Value options that name a platform plugin or a display.
constexpr std::array<std::string_view, 2> kNamingWindowSystem = {"-platform", "-display"};

// The whole option must match a table entry exactly, so -style=fusion does not match -style here.
bool Among(const auto& names, const QByteArray& option) {
  return std::find(names.begin(), names.end(), std::string_view(option)) != names.end();
}

bool StartsWithAny(const auto& prefixes, const QByteArray& option) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view prefix) {
    return std::string_view(option).starts_with(prefix);
  });
}

// "--platform" is Qt's "-platform".
QByteArray OneDash(const QString& argument) {
  QByteArray option = argument.toUtf8();
  // Only one dash is removed, so ---platform becomes --platform and matches nothing.
  if (option.startsWith("--")) option.remove(0, 1);
  return option;
}

}  // namespace

SortedArguments SortQtOptions(const QStringList& arguments) {
  SortedArguments sorted;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QByteArray option = OneDash(arguments[i]);
    // Index 0 is the program's name, kept for the game even if it looks like a Qt option.
    if (i == 0 || !(Among(kWithValue, option) || Among(kAlone, option) ||
                    StartsWithAny(kJoinedValue, option))) {
      sorted.game << arguments[i];
      continue;
    }
    sorted.windowSystemNamed |= Among(kNamingWindowSystem, option);
    // Options that take no value, and those that carry their value after an equals sign, take only
    // themselves.
    if (!Among(kWithValue, option)) continue;
    // For {"game", "-style"}, i is 1 and the size is 2, so lacksValue becomes "-style"; ++i then
    // ends the loop.
    if (i + 1 == arguments.size()) sorted.lacksValue = arguments[i];
    // The next argument is taken as the value whatever it is, so in -style -reverse the style is
    // "-reverse".
    ++i;
  }
  return sorted;
}

}  // namespace pellamy
