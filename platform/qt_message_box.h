/*
 * The Qt-backed message box behind the MessageBox interface.
 */
#pragma once

#include "platform/message_box.h"

namespace pellamy {

class QtMessageBox final : public MessageBox {
 public:
  void Show(QWidget* owner, const QString& text, const QString& title) override;
};

}  // namespace pellamy
