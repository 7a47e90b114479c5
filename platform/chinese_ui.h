#pragma once

class QApplication;

namespace pellamy {

// Makes the whole interface Chinese: Qt's own texts (button labels, file
// dialogs) from Qt's translations, and a CJK font for every widget.
void InstallChineseUi(QApplication& app);

}  // namespace pellamy
