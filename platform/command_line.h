#pragma once

#include <QStringList>
#include <optional>

namespace pellamy {

// The game's command line is read twice.
//
// Before Qt is touched, AnswerBeforeQt answers --help and --version, and in
// a session with no display to show windows on says so in a plain
// sentence, where Qt would abort.
//
// Then QApplication takes out the options every Qt program takes, and
// those of the platform it starts (-display and -name for X, say), and
// RefuseLeftOverArguments refuses whatever remains, since the game takes
// nothing else.
//
// Each prints what it has to say and returns the exit status when the game
// is not to start; nothing when it is.
std::optional<int> AnswerBeforeQt(int argc, char* argv[]);
std::optional<int> RefuseLeftOverArguments(const QStringList& arguments);

}  // namespace pellamy
