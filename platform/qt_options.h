#pragma once

#include <QString>
#include <QStringList>

namespace pellamy {

// Sorts a command line into the options every Qt program takes (those
// QGuiApplication and QApplication document: -platform, -display, -style,
// -reverse, ...), which QApplication reads itself, and the rest, which are
// the game's. Qt spells its options with one dash or two.
struct SortedArguments {
  QStringList game;  // the program's name first, as given
  // Whether a platform plugin or a display was named: then Qt, not the
  // environment, decides where windows go.
  bool windowSystemNamed = false;
  // A Qt option that needs a value but came last, without one.
  QString lacksValue;
};
SortedArguments SortQtOptions(const QStringList& arguments);

}  // namespace pellamy
