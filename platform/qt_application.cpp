#include "platform/qt_application.h"

#include <cstdlib>

namespace pellamy {
namespace {

constexpr int kCannotStartStatus = 1;

QtMessageHandler qtsOwnHandler = nullptr;

// Qt aborts once the handler has seen a fatal message.
void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  qtsOwnHandler(type, context, message);
  if (type == QtFatalMsg) std::_Exit(kCannotStartStatus);
}

}  // namespace

// Only the start is covered: a fatal message from then on (a failed
// assertion, say) still aborts, core dump and all.
std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]) {
  qtsOwnHandler = qInstallMessageHandler(EndOnFatal);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(qtsOwnHandler);
  return application;
}

}  // namespace pellamy
