#pragma once

#include <QString>

#include "picture_reader/load_failure.h"

namespace pellamy {

// The box that tells the player why a chosen file did not load: its title,
// and a text naming the file and the reason in the player's words.
QString LoadFailureTitle();
QString LoadFailureText(LoadFailure failure, const QString& path);

}  // namespace pellamy
