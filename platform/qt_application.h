#pragma once

#include <QApplication>
#include <memory>

namespace pellamy {

// Makes the application object, which takes out of argc and argv the
// options every Qt program takes and those of the platform it starts.
//
// When Qt cannot start a platform (a display that does not answer, a
// platform plugin that does not exist), it says so and would abort; here
// the program ends with its message and status 1 instead, as a program
// that could not start ends.
std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]);

}  // namespace pellamy
