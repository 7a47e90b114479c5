#pragma once

#include <QGuiApplication>
#include <QLatin1String>

namespace pellamy {

// Whether the game runs natively on Wayland, where Qt draws the windows'
// title bars itself and the compositor, not the game, places them.
inline bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace pellamy
