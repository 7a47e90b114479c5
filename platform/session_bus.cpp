#include "platform/session_bus.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

namespace pellamy {
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

// The bus library looks for a session bus in the address variable, then at
// the user's bus socket in the runtime folder, and starts one only when it
// finds neither.
bool SessionBusAnnounced() {
  if (!qEnvironmentVariableIsEmpty(kAddressVariable)) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath("bus"));
}

}  // namespace

void PreventSessionBusAutolaunch() {
  if (SessionBusAnnounced()) return;
  // Qt makes its session bus connection once and keeps it for the
  // program's life. Made here, against an address of no transport the bus
  // library knows, it fails at once, without starting a daemon, and
  // everything in Qt that asks for the bus later gets that connection.
  qputenv(kAddressVariable, "disabled:");
  QDBusConnection::sessionBus();
  qunsetenv(kAddressVariable);
}

}  // namespace pellamy
